#include "shell/dialogs/ability_help.h"

#include <fmt/core.h>

#include "abilities/ability_type.h"
#include "core/text.h"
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
  txt_subject_help->size.y = 0;
  txt_subject_help->size.y = txt_subject_help->TextSize().y + TEXT_MARGIN;

  const bool hasTable = aType.effect != AbilityEffectId::no_progression &&
                        (aType.HasActivationCost() || aType.HasPicks() || aType.HasNumber());
  go_pnl_stars->SetShown(hasTable);
  go_spr_capacitor->SetShown(hasTable && aType.HasActivationCost());
  go_rows->DestroyChildren();
  for (int stars = 0; hasTable && stars < std::ssize(aType.number); ++stars) AddRow(stars);
  StackDown(*pnl_window);
}

void AbilityHelp::AddRow(int stars) {
  Node* row = go_rows->Spawn("prefabs/prf_ability_rank");
  row->drawn = stars % 2 == 0;
  const std::vector<Node*> icons = row->Need("go_stars")->Children();
  for (int i = 0; i < stars; ++i) icons[i]->Get<Sprite>()->picture = GameControl::iconsAtlas.Get("star");

  auto* effect = row->Need<Label>("txt_effect");
  effect->SetText(GetTextEffect(stars));
  Node* cost = row->Need("go_cost");
  cost->SetShown(aType.HasActivationCost());
  if (!aType.HasActivationCost()) return;
  if (effect->text().empty()) cost->position.x = LONE_COST_X;
  row->Need<Label>("txt_cost")->SetNumber(aType.activation[stars]);
  effect->position.x += EFFECT_SHIFT;
  effect->size.x -= EFFECT_SHIFT;
}

std::string AbilityHelp::GetTextEffect(int stars) const {
  if (!aType.HasNumber() && !aType.HasPicks()) return "";
  if (aType.HasNumber() && aType.effect == AbilityEffectId::all_abilities) return GetMultipleEffectsString(stars);
  const int amount = aType.HasNumber() ? aType.number[stars] : aType.nPicks[stars];
  return fmt::format("{} {}", amount, GetEffectString(amount));
}

std::string AbilityHelp::GetEffectString(int n) const {
  if (aType.effect == AbilityEffectId::percent) return "%";
  return GetStringByCount("AB_EF_" + UpperName(aType.effect) + (n == 1 ? "" : "_PLURAL"), n);
}

// One line, in the units of the other rows: "+75 HP +1 force +5 speed". Where it does not fit it breaks between
// the boosts, never inside one.
std::string AbilityHelp::GetMultipleEffectsString(int stars) const {
  const auto boost = [](int amount, AbilityEffectId unit) {
    std::string text = fmt::format("{:+} {}", amount, GetStringByCount("AB_EF_" + UpperName(unit), amount));
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space))
      text.replace(space, 1, NO_BREAK_SPACE);
    return text;
  };
  return fmt::format("{} {} {}", boost(aType.number[stars], AbilityEffectId::mana),
                     boost(stars, AbilityEffectId::force), boost(BOOST_SPEED_PER_STAR * stars, AbilityEffectId::speed));
}

}  // namespace fern
