#pragma once

#include "abilities/ability.h"
#include "battle/creature.h"
#include "shell/shell.h"

namespace fern {

// An ability's icon, name and cost outside a battle: "prefabs/prf_creature_ability". A tap opens its help.
class CreatureAbilityButton : public Component {
 public:
  void Init(CreaturePtr cci, AbilityPtr a);
  void AbilitySelected();

 private:
  void OnCreate() override { OnClick("", &CreatureAbilityButton::AbilitySelected); }

  Sprite* img_ability = Bind("img_ability");
  Node* go_energy = Bind("go_energy");
  Label* txt_cost = Bind("txt_cost");
  Label* txt_name = Bind("txt_name");

  const float iconX_ = img_ability->position.x;
  CreaturePtr ci;
  AbilityPtr ability;
};

}  // namespace fern
