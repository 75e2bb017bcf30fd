/*
 * Edits the card ids in the team's slots and finds creatures to fill them. A change to single
 * slots is checked in full before anything is written, so a refusal leaves the team as it was.
 * Every accepted change ends in the same commit, which saves the den and then takes up the team.
 */
#include "meta/team_changes.h"

#include <algorithm>

#include "battle/team.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"

namespace fern::TeamChanges {
namespace {

using GameControl::den;

// The team is kept under forest whatever the habitat of its creatures; at() throws if that entry
// is missing.
Den::TeamCards& Cards() { return den->teams.at(RegionId::forest); }

bool IsSlot(int slot) { return slot >= 0 && slot < Team::MAX_SIZE; }

void Commit() {
  GameControl::SaveDen();
  GameControl::TakeUpTeam();
}

template <typename Test>
std::vector<CreaturePtr> CandidatesThat(Test fit) {
  std::vector<CreaturePtr> candidates;
  for (const CreaturePtr& creature : den->creatures) {
    if (fit(*creature) && !Contains(Cards(), creature->cardId)) candidates.push_back(creature);
  }
  // Stable, so creatures of equal level keep their order in the den.
  std::ranges::stable_sort(candidates, std::greater(), &CreatureCI::GetLevel);
  return candidates;
}

}  // namespace

bool SlotAccepts(int slot, PositionId side) {
  return (IsSlot(slot) && slot == Team::SlotOf(side)) || (slot == Team::LEFT && side == PositionId::left_back) ||
         (slot == Team::RIGHT && side == PositionId::right_back);
}

std::vector<CreaturePtr> Candidates(RegionId habitat) {
  return CandidatesThat([habitat](const CreatureCI& c) { return habitat == RegionId::any || c.regionId == habitat; });
}

std::vector<CreaturePtr> Candidates(PositionId side) {
  return CandidatesThat([side](const CreatureCI& c) { return c.side == side; });
}

bool PutInTeam(CardId cardId, int slot) {
  const CreaturePtr creature = den->FindCreature(cardId);
  if (!creature || Contains(Cards(), cardId) || !SlotAccepts(slot, creature->side)) return false;
  Cards()[slot] = cardId;
  Commit();
  return true;
}

Move MoveInTeam(int from, int to) {
  // Both indices are checked here, before Cards() is indexed with them.
  const bool backupToFront = IsSlot(from) && from >= Team::MAX_PLAYING && IsSlot(to) && to < Team::MAX_PLAYING;
  if (!backupToFront) return Move::Refused;
  const CreaturePtr moved = den->FindCreature(Cards()[from]);
  const CreaturePtr target = den->FindCreature(Cards()[to]);
  if (!moved || !target || !SlotAccepts(to, moved->side)) return Move::Refused;

  // A left_back moved onto another left_back at LEFT trades places with it. A creature that the
  // backup slot does not accept leaves the team, and that slot becomes none.
  const bool exchange = SlotAccepts(from, target->side);
  Cards()[to] = moved->cardId;
  Cards()[from] = exchange ? target->cardId : CardId::none;
  Commit();
  return exchange ? Move::Exchanged : Move::Displaced;
}

bool ChooseAutomatically() {
  const bool chosen = den->SelectAutoTeam();
  // Runs even when the answer is false, so the chosen team is saved and taken up either way.
  Commit();
  return chosen;
}

}  // namespace fern::TeamChanges
