/*
 * Drives one use of an ability as a small state machine that runs on two levels. UseAbility
 * creates the use and enters AbilityClicked; each Step then moves the battle's sub-state on, and
 * while that is AbilityActivated it runs the effect's begin and proceed steps according to the
 * ability's own state. Taps only record a pick or a new state, which the next Step acts on. Step
 * does nothing while a tap is awaited, and the use is destroyed when Resume hands the battle its
 * next sub-state.
 */
#include "abilities/ability_manager.h"

#include "abilities/ability_offer.h"
#include "abilities/ability_use.h"
#include "abilities/instructions.h"
#include "core/lists.h"

namespace fern {

AbilityManager::AbilityManager(BattleFlow& flow) : flow_(flow) {}

AbilityManager::~AbilityManager() = default;

std::vector<AbilityPtr> AbilityManager::Offered() const { return OfferedAbilities(flow_.GetGame(), flow_.GetBugs()); }

bool AbilityManager::IsUsable(const Ability& ability) const {
  return fern::IsUsable(ability, flow_.GetGame(), flow_.GetBugs());
}

bool AbilityManager::UseAbility(const AbilityPtr& ability) {
  // The order matters: offered abilities are non-null and have an effect, so this check must come
  // before the ability is dereferenced here and before the result of EffectOf is dereferenced
  // below.
  if (!flow_.AwaitsMove() || !Contains(Offered(), ability) || !IsUsable(*ability)) return false;
  // Puts the state back to None, which is how Advance knows to run begin instead of proceed.
  ability->Setup();
  use_ = std::make_unique<AbilityUse>(flow_, ability);
  effect_ = *EffectOf(ability->typeId);
  shownMessage_.clear();
  flow_.GetGame().subState = SubState::AbilityClicked;
  return true;
}

// With no use under way, IsIn is false and Cancel returns false, so a stray tap changes nothing.
// While an opponent is asked for, a tap on a cell cancels.
bool AbilityManager::PickCell(Coords c) {
  if (!IsIn(AbilityState::SelectCoords)) return Cancel();
  use_->game.ClearFlags();
  if (!use_->plane.InWindow(c)) return Cancel();
  use_->ability.AddSelectedCoords(c);
  use_->ability.state = AbilityState::CoordsSelected;
  return true;
}

bool AbilityManager::PickOpponent(int slot) {
  if (!IsIn(AbilityState::SelectAdversary) || slot < 0 || slot >= Team::MAX_PLAYING) return Cancel();
  const CreaturePtr& opponent = use_->game.opponents->creatures[slot];
  if (!opponent) return Cancel();
  use_->ability.selectedCreature = opponent;
  use_->ability.state = AbilityState::AdversarySelected;
  return true;
}

bool AbilityManager::Cancel() {
  if (!AwaitsTap()) return false;
  if (IsIn(AbilityState::WaitForUser)) {
    // It has been paid for, and only waited to be looked at.
    use_->ability.state = AbilityState::Cleanup;
  } else {
    use_->Cancel();
  }
  return true;
}

const Ability* AbilityManager::InUse() const { return use_ ? &use_->ability : nullptr; }

bool AbilityManager::AwaitsTap() const {
  return IsIn(AbilityState::SelectCoords) || IsIn(AbilityState::SelectAdversary) || IsIn(AbilityState::WaitForUser);
}

std::vector<Coords> AbilityManager::Highlighted() const { return use_ ? use_->Highlighted() : std::vector<Coords>{}; }

std::vector<Coords> AbilityManager::NextTargets() const {
  if (!IsIn(AbilityState::SelectCoords) || !effect_.next) return {};
  return effect_.next(*use_);
}

std::string AbilityManager::GetMessage() const {
  if (!use_ || IsIn(AbilityState::None)) return "";
  return InstructionFor(use_->ability, Count(flow_.GetBugs().List()));
}

bool AbilityManager::Step() {
  if (!use_ || AwaitsTap()) return false;
  SubState& subState = flow_.GetGame().subState;
  if (subState == SubState::AbilityClicked) {
    subState = SubState::AbilityActivated;
  } else if (subState == SubState::AbilityActivated) {
    Advance();
  } else {
    Resume();
  }
  return true;
}

bool AbilityManager::IsIn(AbilityState state) const { return use_ && use_->ability.state == state; }

void AbilityManager::Advance() {
  if (IsIn(AbilityState::Cleanup)) {
    // A canceled use comes through here too, so finish must cope with few or no picks. It runs
    // before Clear, while the picks can still be read.
    if (effect_.finish) effect_.finish(*use_);
    // Clear leaves `canceled` and `returnState` alone, because Resume reads them on the next tick.
    use_->Clear();
    use_->game.subState = SubState::AbilityCleanup;
    return;
  }
  (IsIn(AbilityState::None) ? effect_.begin : effect_.proceed)(*use_);
  if (AwaitsTap()) ShowInstruction();
}

void AbilityManager::ShowInstruction() {
  const std::string message = GetMessage();
  // Multi-pick kinds return to SelectCoords after each pick; the comparison keeps an unchanged
  // instruction from being written again.
  if (message.empty() || message == shownMessage_) return;
  shownMessage_ = message;
  // The top panel would cover the opponents.
  if (IsIn(AbilityState::SelectAdversary)) {
    use_->view.WriteMessageCenter(message);
  } else {
    use_->view.WriteMessageTop(message);
  }
}

void AbilityManager::Resume() {
  const Ability& ability = use_->ability;
  use_->view.HideMessage();
  use_->game.subState = ability.canceled ? SubState::Waiting : ability.returnState;
  // Must come last: `ability` refers to the slot that the use holds.
  use_.reset();
}

}  // namespace fern
