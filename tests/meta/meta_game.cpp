/*
 * Turns save files held in memory to and from JSON, and writes the live game as text so that two
 * moments of it can be compared. The text comes from the live globals, not from the files, so a
 * test that checks a save must restart the game before it asks for the text again.
 */
#include "meta/meta_game.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "meta/saves/scrambler.h"

namespace fern {
namespace {

// One function serves both directions, which holds as long as a second Rot39 undoes the first.
std::string Turned(const std::string& file, const std::string& text) {
  return file == "kth.sav" ? text : GameControl::Rot39(text);
}

}  // namespace

// A missing file or broken JSON throws here, so a test can't go on with an empty record.
nlohmann::ordered_json MetaGame::ReadJson(const std::string& file) const {
  return nlohmann::ordered_json::parse(Turned(file, files.files.at(file)));
}

void MetaGame::WriteJson(const std::string& file, const nlohmann::ordered_json& json) {
  files.files[file] = Turned(file, json.dump());
}

// The saved-game test compares this text with progress.txt, so a changed order or format here
// fails it.
std::string DescribeProgress() {
  std::ostringstream out;
  // A fold over the comma: `line("last", 7)` writes "last 7", and a lone first value gets no
  // space.
  const auto line = [&](const auto& first, const auto&... facts) {
    ((out << first), ..., (out << ' ' << facts)) << '\n';
  };

  const Player& p = *player;
  line("purse", p.GetCoins(), p.GetGems(), p.coinsFromButterflies, "xp", p.xp);
  line("energy", p.energy, p.maxEnergy, ToIso8601(p.nextEnergyTime));
  line("dates", ToIso8601(p.firstLoginTime), ToIso8601(p.lastDailyRewardGivenTime));
  line("habits", p.timesStarted, p.answerRate, p.nAbilityTapAndHold);
  line("matches", p.matchesAny, p.matches4, p.matches5, p.matches6, p.matches7);
  for (const CreaturePtr& c : den->creatures) {
    line(c->cardId, c->times, c->color, c->side, c->category, c->xp, c->played, ToIso8601(c->born), ToIso8601(c->endKO),
         c->GetMaxTotalMP(), c->GetForce(), c->GetSpeed());
  }
  for (const auto& [region, team] : den->teams) line(region, team[0], team[1], team[2], team[3], team[4]);
  for (const auto& [card, clothes] : den->equipment) {
    for (const EquipmentId piece : clothes) line(card, piece);
  }
  for (const auto& pack : inventory->packs) line(pack.packId, pack.number);
  for (const auto& bug : inventory->bugs) line(bug.itemId, bug.number);
  for (const auto& item : inventory->items) line(item.itemId, item.weight);
  for (const auto& material : inventory->materials) line("material", material.itemId, material.weight);
  for (const auto& token : inventory->tokens) line(token.family, token.rarity, token.number);
  for (const EquipmentId piece : inventory->equipment) line(piece);
  line("last", jobsLog->lastJobId);
  for (const MissionId mission : jobsLog->activeMissions) line(mission);
  for (const auto& info : jobsLog->activeJobs) line(info->jobId, info->maxUnlockedLevel, info->maxScore);
  return out.str();
}

}  // namespace fern
