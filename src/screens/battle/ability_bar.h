#pragma once

#include <vector>

#include "battle/battle_flow.h"
#include "screens/battle/ability_button_manager.h"

namespace fern {

// The user's mana, and a button for each ability on offer.
class AbilityBar : public Component {
 public:
  // Keeps the buttons that it has while the offer stays the same, so as not to break a press.
  void ResetAbilities(BattleFlow& flow);
  void Beckon(bool usersMove, const Ability* inUse);

 private:
  void Rebuild(AbilityManager& manager);

  Node* row = Bind("abilities");
  Label* txt_mana = Bind("txt_mana");
  Sprite* go_spr_mana = Bind("go_spr_mana");
  std::vector<AbilityPtr> offered_;
  std::vector<Ref<AbilityButtonManager>> buttons_;
};

}  // namespace fern
