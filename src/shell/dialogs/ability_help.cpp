/*
 * Explains an ability in a window: picture, name, help text and, where it has values that can be
 * listed, a table with a row per number of stars. Init loads the type into aType, from which
 * AddRow and GetTextEffect read, so it has to be set first. AddRow lays out one rank, and
 * GetTextEffect chooses the wording through Amount, Boost or the combined line. The window is
 * stacked last, when all heights are known.
 */
#include "shell/dialogs/ability_help.h"

#include <fmt/core.h>

#include "abilities/ability_type.h"
#include "core/text.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/stack_down.h"

namespace fern {
namespace {

constexpr float EFFECT_SHIFT = 160;  // Makes room for the cost.
constexpr float LONE_COST_X = 250;   // With no effect to show, the cost takes its place.
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr float TEXT_MARGIN = 44;

}  // namespace

std::string AbilityName(AbilityTypeId typeId) { return GetStringFUC("AB_" + UpperName(typeId)); }

void AbilityHelp::Init(const Ability& a) {
  aType = AbilityTypeFactory::GetType(a.typeId);
  img_subject->SetPicture(AbilityTypeFactory::GetAbilitySprite(a));
  txt_subject->SetText(AbilityName(a.typeId));
  txt_subject_help->SetText(GetStringFUC("AB_" + UpperName(a.typeId) + "_HELP"));
  // The height is cleared before measuring, so that one left from an earlier ability has no part
  // in the new one.
  txt_subject_help->size.y = 0;
  txt_subject_help->size.y = txt_subject_help->TextSize().y + TEXT_MARGIN;

  // A table needs an effect that progresses and at least one kind of value to list: a cost, picks
  // or a number.
  const bool hasTable = aType.effect != AbilityEffectId::no_progression &&
                        (aType.HasActivationCost() || aType.HasPicks() || aType.HasNumber());
  go_pnl_stars->SetShown(hasTable);
  go_spr_capacitor->SetShown(hasTable && aType.HasActivationCost());
  go_rows->DestroyChildren();
  // The length of number sets the count of rows even if only picks or costs are shown, so nPicks
  // and activation must be as long wherever they are used. Row 0 stands for no stars.
  for (int stars = 0; hasTable && stars < std::ssize(aType.number); ++stars) AddRow(stars);
  StackDown(*pnl_window);
}

void AbilityHelp::AddRow(int stars) {
  Node* row = go_rows->Spawn("prefabs/prf_ability_rank");
  // Rows 0, 2 and 4 are drawn and those between are not, which stripes the table.
  row->drawn = stars % 2 == 0;
  const std::vector<Node*> icons = row->Need("go_stars")->Children();
  // The row for 3 stars fills icons 0 to 2, so the prefab needs as many icons as the highest rank
  // has stars.
  for (int i = 0; i < stars; ++i) icons[i]->Get<Sprite>()->picture = GameControl::iconsAtlas.Get("star");

  auto* effect = row->Need<Label>("txt_effect");
  effect->SetText(GetTextEffect(stars));
  Node* cost = row->Need("go_cost");
  cost->SetShown(aType.HasActivationCost());
  // Without a cost the effect keeps its full width and place.
  if (!aType.HasActivationCost()) return;
  if (effect->text().empty()) cost->position.x = LONE_COST_X;
  row->Need<Label>("txt_cost")->SetNumber(aType.activation[stars]);
  // The effect moves by 160 and narrows by the same amount to leave room for the cost.
  effect->position.x += EFFECT_SHIFT;
  effect->size.x -= EFFECT_SHIFT;
}

std::string AbilityHelp::GetTextEffect(int stars) const {
  if (!aType.HasNumber() && !aType.HasPicks()) return "";
  // The combined effect is tested first, as its line also includes force and speed. After it a
  // number takes precedence over picks, which show only when there is no number.
  if (aType.HasNumber() && aType.effect == AbilityEffectId::all_abilities) return GetMultipleEffectsString(stars);
  if (!aType.HasNumber()) return Amount(aType.nPicks[stars], aType.effect);
  if (aType.effect == AbilityEffectId::percent) return PercentText(aType.number[stars]);
  return IsChange(aType.effect) ? Boost(aType.number[stars], aType.effect) : Amount(aType.number[stars], aType.effect);
}

// The number and its unit never part: "3 stones".
std::string AbilityHelp::Amount(int amount, AbilityEffectId unit) {
  if (unit == AbilityEffectId::none) return NumberText(amount);
  // Only exactly 1 takes the singular key; 0 and negative amounts take the plural.
  return fmt::format("{}{}{}", NumberText(amount), NO_BREAK_SPACE,
                     GetStringByCount("AB_EF_" + UpperName(unit) + (amount == 1 ? "" : "_PLURAL"), amount));
}

// A change of an attribute shows its sign, and one of nothing is not shown: "+5 speed", "−90 HP", "".
std::string AbilityHelp::Boost(int amount, AbilityEffectId unit) {
  if (amount == 0) return "";
  // Only the plus is added here, since a negative amount brings its own sign from NumberText.
  return (amount > 0 ? "+" : "") + Amount(amount, unit);
}

bool AbilityHelp::IsChange(AbilityEffectId unit) {
  using enum AbilityEffectId;
  return unit == mana || unit == mana_per_turn || unit == force || unit == speed;
}

// One line, in the units of the other rows: "+75 HP +1 force +5 speed". Where it does not fit it breaks between
// the boosts, never inside one.
std::string AbilityHelp::GetMultipleEffectsString(int stars) const {
  std::string row;
  // Force and speed grow with the stars, while mana comes from the table. At 0 stars both are 0
  // and Boost returns nothing for them, so the row shows the mana alone.
  for (const std::string& boost :
       {Boost(aType.number[stars], AbilityEffectId::mana), Boost(stars, AbilityEffectId::force),
        Boost(BOOST_SPEED_PER_STAR * stars, AbilityEffectId::speed)}) {
    // The plain space between boosts is where the line may break, while Amount joins number and
    // unit with a no-break space.
    if (!boost.empty()) row += (row.empty() ? "" : " ") + boost;
  }
  return row;
}

}  // namespace fern
