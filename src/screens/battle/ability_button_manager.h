#pragma once

#include "abilities/ability_manager.h"
#include "shell/shell.h"

namespace fern {

// One ability's button in a battle: "prefabs/prf_ability_button". A tap uses the ability and a long press explains it.
class AbilityButtonManager : public Component {
 public:
  static constexpr float TIME_LONG_PRESS = 1;

  AbilityPtr ability;

  // Both tell whether the ability can be used now. The manager must outlive the button.
  bool Init(AbilityPtr a, AbilityManager& abilityManager);
  bool UpdateInteractable();
  // The button glows while a tap would use it, and is framed while its ability is the one in use.
  void Beckon(bool usersMove, const Ability* inUse);

  void UseAbility();

 private:
  void OnCreate() override;
  void OnHide() override { clicked = false; }
  void OnTick() override;

  Button* button = node->Get<Button>();
  Node* ready = Bind("ready");
  Node* chosen = Bind("chosen");
  Label* txt_cost = Bind("txt_cost");

  AbilityManager* manager_ = nullptr;
  bool clicked = false;
  int ticksHeld_ = 0;  // Short presses add up, so that a player who keeps tapping a dull button is told about it.
};

}  // namespace fern
