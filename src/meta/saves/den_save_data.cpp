/*
 * Flattens a den into plain lists for saving, and builds a den back from them. Creatures are
 * stored column by column, so index j means the same creature in each of their lists, while teams
 * and clothes are strung out into one list each. Reading checks the version, then the teams,
 * creatures and clothes, and a bad value throws DamagedRecord out of the constructor, so no
 * half-read Den results.
 */
#include <algorithm>
#include <set>

#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "core/log.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"

namespace fern {
namespace {

constexpr int VERSION = 0;
constexpr int END_OF_GROUP = 0;

// Far beyond what play reaches, and small enough for every formula of a creature's stats.
constexpr int MAX_XP = 100'000'000;
constexpr int MAX_BOOST = 1'000'000;

// Indexes the lists with j unchecked, so ReadCreatures must first have made sure that they are as
// long as the list of cards.
void CheckCreature(const DenSaveData& dsd, size_t j) {
  RefuseUnless(CardFactory::HasEntry(dsd.i[j]), "an unknown card");
  RefuseUnless(GameControl::colorDictionary.contains(dsd.c[j]), "a colour that is not in play");
  RefuseUnless(dsd.g[j] >= 0 && dsd.g[j] <= CreatureCI::MAX_STARS, "stars out of range");
  RefuseUnless(dsd.x[j] >= 0 && dsd.x[j] <= MAX_XP, "experience out of range");
  RefuseUnless(IsCount(dsd.n[j]) && IsCount(dsd.y[j]), "a count out of range");
  // Boosts may be negative, unlike the figures above: -1'000'000 passes and -1'000'001 is refused.
  for (const int boost : {dsd.m[j], dsd.a[j], dsd.s[j]}) {
    RefuseUnless(boost >= -MAX_BOOST && boost <= MAX_BOOST, "a boost out of range");
  }
}

CreaturePtr ReadCreature(const DenSaveData& dsd, size_t j) {
  CheckCreature(dsd, j);
  // Not "permanent": that would hand out basic clothes, in the live den and the live inventory.
  CreaturePtr creature = CardFactory::GetNewCreatureCI(dsd.i[j], dsd.c[j], /*permanent=*/false, dsd.p[j]);
  creature->times = dsd.n[j];
  creature->category = dsd.g[j];
  creature->xp = dsd.x[j];
  creature->born = dsd.b[j];
  creature->endKO = dsd.k[j];
  creature->permanentMPBoost = dsd.m[j];
  creature->permanentForceBoost = dsd.a[j];
  creature->permanentSpeedBoost = dsd.s[j];
  creature->played = dsd.y[j];
  creature->WakeUp();
  return creature;
}

std::vector<CreaturePtr> ReadCreatures(const DenSaveData& dsd) {
  RefuseUnless(!dsd.i.empty(), "no creatures");
  // A set drops repeats, so three ids of which two are equal give a size of 2 against 3 and are
  // refused.
  RefuseUnless(std::set(dsd.i.begin(), dsd.i.end()).size() == dsd.i.size(), "a card is listed twice");
  // Has to come before the loop that indexes these lists. A longer list passes and its surplus is
  // ignored.
  RefuseUnless(AllCover(dsd.i, dsd.n, dsd.c, dsd.p, dsd.g, dsd.x, dsd.b, dsd.k, dsd.m, dsd.a, dsd.s, dsd.y),
               "a list is cut short");
  std::vector<CreaturePtr> creatures;
  for (size_t j = 0; j < dsd.i.size(); ++j) creatures.push_back(ReadCreature(dsd, j));
  return creatures;
}

std::map<RegionId, Den::TeamCards> ReadTeams(const std::vector<CardId>& cards) {
  // An empty list gives every slot CardId::none. Otherwise the size must match exactly, which
  // keeps the iterator below from running past the end.
  RefuseUnless(cards.empty() || cards.size() == Den::TEAM_REGIONS.size() * Team::MAX_SIZE, "teams are missing");
  std::map<RegionId, Den::TeamCards> teams;
  auto card = cards.begin();
  // Follows the order in which the saving constructor writes the regions; the list holds no region
  // ids, so another order would swap teams.
  for (const RegionId region : Den::TEAM_REGIONS) {
    for (CardId& slot : teams[region]) slot = cards.empty() ? CardId::none : *card++;
  }
  return teams;
}

template <NamedEnum E>
E Known(int number) {
  RefuseUnless(IsMember<E>(number), "an unknown id among the clothes");
  return static_cast<E>(number);
}

// Each group is a card, its clothes and a closing 0: 5, 11, 12, 0, 7, 0 dresses card 5 in pieces
// 11 and 12 and gives card 7 an empty list. A last group without its 0 is dropped, not refused.
std::map<CardId, std::vector<EquipmentId>> ReadEquipment(const std::vector<int>& groups) {
  std::map<CardId, std::vector<EquipmentId>> equipment;
  for (auto card = groups.begin(); card != groups.end();) {
    const auto end = std::find(card + 1, groups.end(), END_OF_GROUP);
    if (end == groups.end()) break;
    const auto [entry, isFirst] = equipment.try_emplace(Known<CardId>(*card));
    RefuseUnless(isFirst, "a card is dressed twice");
    for (auto piece = card + 1; piece != end; ++piece) entry->second.push_back(Known<EquipmentId>(*piece));
    card = end + 1;
  }
  return equipment;
}

}  // namespace

DenSaveData::DenSaveData(const Den& den) : v(VERSION), u(den.maxDifferentCreatures), l(GameControl::GetRandom(250)) {
  for (const CreaturePtr& creature : den.creatures) {
    i.push_back(creature->cardId);
    n.push_back(creature->times);
    c.push_back(creature->GetColor());
    p.push_back(creature->side);
    g.push_back(creature->category);
    x.push_back(creature->xp);
    b.push_back(creature->born);
    k.push_back(creature->endKO);
    m.push_back(creature->permanentMPBoost);
    a.push_back(creature->permanentForceBoost);
    s.push_back(creature->permanentSpeedBoost);
    y.push_back(creature->played);
    f.push_back(GameControl::GetRandom(140));
    h.push_back(GameControl::GetRandom(120));
    z.push_back(GameControl::GetRandom(200));
  }
  for (const RegionId region : Den::TEAM_REGIONS) {
    for (const CardId card : den.teams.at(region)) t.push_back(card);
  }
  // The last group is closed as well, since ReadEquipment keeps only closed ones.
  for (const auto& [card, clothes] : den.equipment) {
    e.push_back(static_cast<int>(card));
    for (const EquipmentId piece : clothes) e.push_back(static_cast<int>(piece));
    e.push_back(END_OF_GROUP);
  }
}

Den::Den(const DenSaveData& dsd) {
  RefuseUnless(dsd.v == VERSION, "an unknown version");
  teams = ReadTeams(dsd.t);
  creatures = ReadCreatures(dsd);
  equipment = ReadEquipment(dsd.e);
  Log("animals " + std::to_string(creatures.size()));
}

}  // namespace fern
