/*
 * Fills the panel with the coins for the day's first win, plays the coin sound and sets the rays
 * turning; releasing the button lets the enclosing ResultOkRenderer close the panel.
 */
#include "screens/battle/daily_reward_renderer.h"

#include <fmt/core.h>

#include "catalogue/creatures/assets.h"
#include "meta/settle_battle.h"
#include "screens/battle/result_ok_renderer.h"
#include "shell/widgets/light_rays.h"

namespace fern {
namespace {

constexpr float COIN_VOLUME = 0.5f;

}  // namespace

void DailyRewardRenderer::Init() {
  txt_coins->SetText(fmt::format("{:+}", FIRST_WIN_OF_THE_DAY_COINS));
  mcm->PlaySound(Assets::snd_coin, COIN_VOLUME);
  Start(RotateLights(spr_rays));
  node->Get<Button>()->onRelease = Guard([this] { node->InParents<ResultOkRenderer>()->CloseDailyRewardPanel(); });
}

}  // namespace fern
