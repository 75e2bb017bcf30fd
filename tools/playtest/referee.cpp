/*
 * Judges the running game after each thing the player does, and throws at the first rule that is
 * broken. Check goes from the records to the drawn picture, then to two kinds of standstill: a
 * battle that stays busy and a place that is not left. Both standstill checks compare with marks
 * kept from earlier calls, so they depend on Check being called after each step.
 */
#include "playtest/referee.h"

#include <fmt/core.h>

#include <set>

#include "core/lists.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "playtest/finish_battle.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr int SUSPICIOUS_TRIES = 500;
constexpr int HOPELESS_TRIES = 5000;
// Far longer than any cascade, with the computer's turn after it.
constexpr int LONGEST_MOVE = 3 * 60 * TICKS_PER_SECOND;

// What the player has earned, leaving out what time alone changes.
std::set<std::string> Possessions() {
  // The amount is part of the line, so any change makes another line: 120 coins that come back as
  // 125 count as lost, just as 115 would.
  std::set<std::string> lines{fmt::format("{} coins", player->GetCoins()), fmt::format("{} gems", player->GetGems()),
                              fmt::format("{} xp", player->xp)};
  for (const CreaturePtr& c : den->creatures) {
    lines.insert(fmt::format("{} x{} with {} stars and {} xp", NameOf(c->cardId), c->times, c->category, c->xp));
  }
  for (const InventoryMaterial& stack : inventory->items) {
    lines.insert(fmt::format("{} x{}", NameOf(stack.itemId), stack.weight));
  }
  for (const auto& job : jobsLog->activeJobs) {
    lines.insert(fmt::format("{} up to {}", NameOf(job->jobId), job->maxUnlockedLevel));
  }
  return lines;
}

}  // namespace

std::string CurrentPlace() {
  const std::string screen = mcm->IsPackScreenShown() ? "Pack" : NameOf(mcm->ActiveId());
  return mcm->IsModalOpen() ? screen + "/" + NameOf(mcm->ModalId()) : screen;
}

void Referee::Check() {
  CheckRecords();
  CheckScene();
  CheckBattleGoesOn();
  CheckForDeadEnd();
}

void Referee::Restart() {
  const std::set<std::string> before = Possessions();
  // The player has been told that saving fails, and that what was done since may be lost.
  const bool told = SavesFailing();
  driver_.Restart();
  if (told) return;
  const std::set<std::string> after = Possessions();
  // Looks one way: extra lines after the restart pass, but each old one must come back.
  for (const std::string& line : before) Require(after.contains(line), "a restart loses " + line);
  battleBusySince_ = 0;
}

bool Referee::SuspectsDeadEnd() const { return triesInPlace_ > SUSPICIOUS_TRIES; }

void Referee::CheckRecords() const {
  Require(player->GetCoins() >= 0 && player->GetGems() >= 0 && player->energy >= 0, "the player is in debt");
  Require(den->FindCreature(Den::HERO) != nullptr, "the hero has left the den");
  for (const InventoryMaterial& stack : inventory->items) Require(stack.weight >= 0, "the player owes an item");
  for (const auto& [region, cards] : den->teams) {
    for (const CardId card : cards) {
      // CardId::none may repeat within a team, while any other card must count exactly once there.
      // The same card may still be in the teams of several regions.
      Require(card == CardId::none || std::ranges::count(cards, card) == 1, "a creature is twice in a team");
    }
  }
}

void Referee::CheckScene() {
  Require(mcm->go_scr_active->IsShown() || mcm->IsPackScreenShown(), "no screen is shown");
  Require(!cnv_modal->IsShown() || std::ranges::any_of(cnv_modal->Children(), &Node::IsShown),
          "the screen is dimmed with no window on it");
  driver_.stage().Draw(frame_, driver_.options.size.width, driver_.options.size.height, true);
  Require(!frame_.quads().empty(), "nothing is drawn");
}

void Referee::CheckBattleGoesOn() {
  const std::int64_t now = driver_.stage().tick();
  const BattleFlow* flow = UncoveredBattle();
  if (flow) {
    Require(flow->MovesGoneRound() == 0,
            "a move went round, and was ended in " + NameOf(flow->WentRoundIn().value_or(SubState::None)));
  }
  // Waiting for the player is no standstill, so the mark moves along with the clock, as it does
  // with no uncovered battle. What is measured is one unbroken busy stretch.
  if (!flow || flow->AwaitsMove() || flow->AwaitsAcknowledgement() || flow->GetAbilities().AwaitsTap()) {
    battleBusySince_ = now;
    return;
  }
  Require(now - battleBusySince_ < LONGEST_MOVE, "the battle is stuck in " + NameOf(flow->GetGame().subState));
}

void Referee::CheckForDeadEnd() {
  const std::string place = CurrentPlace();
  // The exchange stores the new place and hands back the old one to compare with. The first check
  // in a place gives 0, so the suspicion starts at the 502nd check in a row and the error comes at
  // the 5001st.
  triesInPlace_ = place == std::exchange(place_, place) ? triesInPlace_ + 1 : 0;
  Require(triesInPlace_ < HOPELESS_TRIES, "there is no way out");
}

}  // namespace fern
