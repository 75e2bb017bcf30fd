/*
 * Tells a tap from a long press and keeps the button's look in step with the AbilityManager.
 * OnCreate's handlers set and clear `clicked`, OnTick counts ticks while it is set, and whichever
 * of release and time limit comes first clears it, so one press never does both.
 */
#include "screens/battle/ability_button_manager.h"

#include "meta/player.h"
#include "shell/dialogs/ability_help.h"

namespace fern {

void AbilityButtonManager::OnCreate() {
  button->onPress = Guard([this] { clicked = true; });
  button->onRelease = Guard([this] {
    // The exchange comes first so that a release clears the press even when the button is dull or
    // a modal is open.
    if (std::exchange(clicked, false) && button->interactable && !mcm->IsModalOpen()) UseAbility();
  });
}

bool AbilityButtonManager::Init(AbilityPtr a, AbilityManager& abilityManager) {
  ability = std::move(a);
  manager_ = &abilityManager;
  button->SetPicture(AbilityTypeFactory::GetAbilitySprite(*ability));
  txt_cost->SetNumber(ability->GetNeededMana());
  return UpdateInteractable();
}

bool AbilityButtonManager::UpdateInteractable() { return button->interactable = manager_->IsUsable(*ability); }

void AbilityButtonManager::Beckon(bool usersMove, const Ability* inUse) {
  // Set first, because the next line reads whether the frame is shown.
  chosen->SetShown(inUse == ability.get());
  ready->SetShown(usersMove && button->interactable && !chosen->IsShownItself());
}

void AbilityButtonManager::UseAbility() {
  if (manager_->UseAbility(ability)) services->analytics.LogEvent("ability", "ability", NameOf(ability->typeId));
}

void AbilityButtonManager::OnTick() {
  if (!clicked || ++ticksHeld_ < TicksIn(TIME_LONG_PRESS)) return;
  ticksHeld_ = 0;
  clicked = false;
  // A talk or a result that opened under the finger must not be displaced.
  if (mcm->IsModalOpen()) return;
  ++GameControl::player->nAbilityTapAndHold;
  mcm->ShowAbilityHelp()->Get<AbilityHelp>()->Init(*ability);
}

}  // namespace fern
