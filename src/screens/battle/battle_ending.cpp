/*
 * Opens exactly one window for a settled battle, an unlocked mission taking precedence over the
 * won and lost windows, and only the last of several being shown.
 */
#include "screens/battle/battle_ending.h"

#include "screens/battle/result_nok_renderer.h"
#include "screens/battle/result_ok_renderer.h"
#include "screens/battle/unlocked_renderer.h"

namespace fern {
namespace {

constexpr float WON_WINDOW_DELAY = 0.7f;
constexpr float LOST_WINDOW_DELAY = 0.8f;

}  // namespace

// Taken by value, as the coroutine reads it after its wait.
Sequence ShowBattleResult(BattleResult result) {
  if (!result.unlockedMissions.empty()) {
    mcm->ShowModal<UnlockedRenderer>(ScreenId::Unlocks)->Init(result.unlockedMissions.back());
  } else if (result.won) {
    co_await Wait(WON_WINDOW_DELAY);
    mcm->ShowModal<ResultOkRenderer>(ScreenId::Result_OK)->Reset(result.dailyReward);
  } else {
    co_await Wait(LOST_WINDOW_DELAY);
    mcm->ShowModal<ResultNokRenderer>(ScreenId::Result_NOK)->Reset();
  }
}

}  // namespace fern
