/*
 * Holds the state of one use and the building blocks that effects call: keeping or dropping picks,
 * changing cells, and ending the use. An ending pays what it has to and sets Cleanup; the manager
 * then runs the finish step and Clear. Picks live in the shared Ability, while highlights belong
 * to this object and go with it.
 */
#include "abilities/ability_use.h"

#include <algorithm>

#include "abilities/board_reach.h"
#include "core/lists.h"

namespace fern {
namespace {

// The line that a long match earns follows the way its tile travelled.
RuneType LineAlong(PossibleMove move) {
  // From (2,3) to (5,3) dx is 3 and dy 0, giving LineH. From (1,1) to (3,3) both are 2, giving
  // LineDU; opposite signs give LineUD.
  const int dx = move.c1.x - move.c0.x;
  const int dy = move.c1.y - move.c0.y;
  if (std::abs(dx) != std::abs(dy)) return std::abs(dx) > std::abs(dy) ? RuneType::LineH : RuneType::LineV;
  return dx == dy ? RuneType::LineDU : RuneType::LineUD;
}

}  // namespace

// `ability` is bound before the pointer is moved into `slot_`, as members initialize in
// declaration order. The move leaves the Ability where it is, so the reference stays valid.
AbilityUse::AbilityUse(BattleFlow& battle, AbilityPtr slot)
    : flow(battle),
      game(battle.GetGame()),
      plane(*game.plane),
      view(battle.GetView()),
      ability(*slot),
      rules(game, battle.GetBugs()),
      slot_(std::move(slot)) {}

bool AbilityUse::AreCoordsRepeated() const { return std::ranges::count(Picks(), Newest()) > 1; }

// Tapping a picked cell again unpicks it without a message: with picks A, B and a new A, both A's
// are dropped and B remains.
bool AbilityUse::Accept(Verdict verdict) {
  const bool repeated = AreCoordsRepeated();
  if (verdict && !repeated) return true;
  Refuse(repeated ? nullptr : verdict.errorKey);
  return false;
}

void AbilityUse::Refuse(const char* errorKey) {
  if (errorKey) view.TimedMessage(errorKey);
  DeselectCoords();
}

void AbilityUse::DeselectCoords() {
  // Copied first, because the removal below changes what Newest returns.
  const Coords dropped = Newest();
  ability.RemoveFromSelectedCoords(dropped);
  std::erase(highlighted_, dropped);
  AwaitPick();
}

void AbilityUse::Highlight(Coords c) { AddOnce(highlighted_, c); }

void AbilityUse::AbilityRemoveFrom(Coords c) const { fern::AbilityRemoveFrom(game, c); }

void AbilityUse::RemoveFromSide(Coords c) const {
  if (!plane.InWindow(c) || !rules.ValidSidePick(c)) return;
  if (At(c).layers > 0) {
    game.AddToqLayer(c);
  } else {
    AbilityRemoveFrom(c);
  }
}

void AbilityUse::Redraw(const std::vector<Coords>& cells) const {
  if (!cells.empty()) view.ShowReappear(cells);
}

void AbilityUse::TeleportBlocks(const std::vector<PossibleMove>& pairs) {
  // This sets Cleanup, so Swapping has to be set after it; otherwise the use could be cleaned up
  // before the blocks have changed places. The callback keeps its own copy of the pairs but points
  // at this use, which must still exist when it runs.
  DefaultAfterUse();
  ability.state = AbilityState::Swapping;
  view.ShowTeleports(pairs);
  flow.AfterShow([this, pairs] {
    for (const PossibleMove pair : pairs) {
      std::swap(At(pair.c0).block, At(pair.c1).block);
      for (const Coords c : {pair.c0, pair.c1}) RuneFactory::SetNextRune(At(c).block, LineAlong(pair));
    }
    ability.state = AbilityState::Cleanup;
  });
}

void AbilityUse::DefaultAfterUse() {
  // Only shows the lowered count; roundsLeft itself is not changed here.
  view.ShowMovesLeft(game.job->roundsLeft - 1);
  game.boardMovesPending = true;
  SimpleAfterUse();
}

void AbilityUse::SimpleAfterUse() {
  game.AddMana(-static_cast<float>(ability.GetNeededMana()));
  Spend();
}

void AbilityUse::FreeAfterUse() {
  view.ShowMovesLeft(game.job->roundsLeft - 1);
  Spend();
}

void AbilityUse::Spend() {
  ability.used = true;
  ability.state = AbilityState::Cleanup;
  view.ResetAbilities();
}

// Neither `used` nor the mana is touched, so the ability can be tried again.
void AbilityUse::Cancel() {
  ability.canceled = true;
  ability.state = AbilityState::Cleanup;
}

void AbilityUse::Clear() {
  ability.state = AbilityState::None;
  ability.selectedCoords.clear();
  ability.selectedCreature = nullptr;
  highlighted_.clear();
}

}  // namespace fern
