#pragma once

#include "abilities/ability.h"
#include "abilities/ability_type.h"
#include "shell/shell.h"

namespace fern {

// Says what an ability does, and what it costs and yields with each number of stars.
class AbilityHelp : public Component {
 public:
  void Init(const Ability& a);
  void Close() { mcm->HideHelp(); }

 private:
  void OnCreate() override { OnClick("btn_close", &AbilityHelp::Close); }
  void AddRow(int stars);
  std::string GetTextEffect(int stars) const;
  std::string GetMultipleEffectsString(int stars) const;
  static std::string Amount(int amount, AbilityEffectId unit);
  static std::string Boost(int amount, AbilityEffectId unit);
  static bool IsChange(AbilityEffectId unit);

  Node* pnl_window = Bind("pnl_window");
  Sprite* img_subject = Bind("img_subject");
  Label* txt_subject = Bind("txt_subject");
  Label* txt_subject_help = Bind("txt_subject_help");
  Node* go_pnl_stars = Bind("go_pnl_stars");
  Node* go_rows = Bind("go_rows");
  Node* go_spr_capacitor = Bind("go_spr_capacitor");

  AbilityType aType;
};

// The name of a kind of ability, as a title.
std::string AbilityName(AbilityTypeId typeId);

}  // namespace fern
