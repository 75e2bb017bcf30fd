/*
 * Fills the button from an ability and hands that same ability to the help window on a tap, so
 * Init must come first.
 */
#include "shell/widgets/creature_ability_button.h"

#include "shell/dialogs/ability_help.h"

namespace fern {
namespace {

constexpr float FREE_ICON_SHIFT = 70;  // With no cost beside it the icon moves to the middle.

}  // namespace

void CreatureAbilityButton::Init(CreaturePtr cci, AbilityPtr a) {
  ci = std::move(cci);
  ability = std::move(a);
  ability->creature = ci.get();
  img_ability->SetPicture(AbilityTypeFactory::GetAbilitySprite(*ability));
  txt_name->SetText(AbilityName(ability->typeId));

  const int cost = ability->GetNeededMana();
  go_energy->SetShown(cost > 0);
  txt_cost->SetNumber(cost);
  // Counted from the x that the icon had at creation, so repeated calls to Init do not add up
  // shifts.
  img_ability->position.x = iconX_ + (cost > 0 ? 0 : FREE_ICON_SHIFT);
}

void CreatureAbilityButton::AbilitySelected() { mcm->ShowAbilityHelp()->Get<AbilityHelp>()->Init(*ability); }

}  // namespace fern
