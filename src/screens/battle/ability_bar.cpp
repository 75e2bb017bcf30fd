/*
 * Keeps the row of ability buttons in step with the battle. ResetAbilities rebuilds the row only
 * if the offer changed, then refreshes each button, the mana count and the mana sign.
 */
#include "screens/battle/ability_bar.h"

#include <fmt/format.h>

#include <algorithm>

namespace fern {
namespace {

constexpr float STEP = 184;
constexpr float TABLET_STEP = 204;

}  // namespace

void AbilityBar::ResetAbilities(BattleFlow& flow) {
  if (std::vector<AbilityPtr> offered = flow.GetAbilities().Offered(); offered != offered_) {
    offered_ = std::move(offered);
    Rebuild(flow.GetAbilities());
  }
  bool anyUsable = false;
  // The |= does not short-circuit, so every button is refreshed even after a usable one is found.
  for (const auto& button : buttons_) anyUsable |= button->UpdateInteractable();
  txt_mana->SetText(fmt::format("{}", flow.GetGame().p1Mana));
  go_spr_mana->picture = GameControl::iconsAtlas.Get(anyUsable ? "capacitor_active" : "capacitor_inactive");
}

void AbilityBar::Beckon(bool usersMove, const Ability* inUse) {
  for (const auto& button : buttons_) button->Beckon(usersMove, inUse);
}

void AbilityBar::Rebuild(AbilityManager& manager) {
  DestroyAll(buttons_);
  const float step = mcm->IsTablet() ? TABLET_STEP : STEP;
  const float width = step * static_cast<float>(offered_.size());
  row->SetScale(width > row->size.x ? row->size.x / width : 1);
  // Centres the row on zero: three abilities at a step of 184 land at -184, 0 and 184.
  float x = (step - width) / 2;
  for (const AbilityPtr& ability : offered_) {
    buttons_.push_back(
        row->Spawn<AbilityButtonManager>("prefabs/prf_ability_button", Vec2{std::exchange(x, x + step), 0}));
    buttons_.back()->Init(ability, manager);
  }
}

}  // namespace fern
