/*
 * Registers the components of the briefing and of the battle's windows, and ties each of their
 * screen ids to a layout path.
 */
#include "screens/battle/register_windows.h"

#include "screens/battle/ability_button_manager.h"
#include "screens/battle/creature_level_up_renderer.h"
#include "screens/battle/daily_reward_renderer.h"
#include "screens/battle/firework_renderer.h"
#include "screens/battle/initiative_renderer.h"
#include "screens/battle/need_renderer.h"
#include "screens/battle/objectives_renderer.h"
#include "screens/battle/opponent_renderer.h"
#include "screens/battle/result_nok_renderer.h"
#include "screens/battle/result_ok_renderer.h"
#include "screens/battle/unlocked_renderer.h"

namespace fern {

void RegisterBattleWindows() {
  FERN_REGISTER_COMPONENT(JobHeading);
  FERN_REGISTER_COMPONENT(NeedRenderer);
  FERN_REGISTER_COMPONENT(ObjectivesRenderer);
  // PlayNext and Replay of the result windows activate this id, after the finished battle has been
  // left.
  RegisterScreen(ScreenId::Objectives, "battle/briefing");

  FERN_REGISTER_COMPONENT(AbilityButtonManager);
  FERN_REGISTER_COMPONENT(InitiativeRenderer);
  RegisterScreen(ScreenId::Speed, "battle/initiative");
  FERN_REGISTER_COMPONENT(OpponentRenderer);
  RegisterScreen(ScreenId::Opponent, "battle/opponent");

  // This one and the daily reward get no screen id: the won window spawns both from prefabs,
  // inside itself.
  FERN_REGISTER_COMPONENT(CreatureLevelUpRenderer);
  FERN_REGISTER_COMPONENT(DailyRewardRenderer);
  FERN_REGISTER_COMPONENT(FireworkRenderer);
  FERN_REGISTER_COMPONENT(ResultOkRenderer);
  // The won window is also reopened by this id, as a modal, when the player comes back from a
  // creature's detail.
  RegisterScreen(ScreenId::Result_OK, "battle/won");
  FERN_REGISTER_COMPONENT(ResultNokRenderer);
  RegisterScreen(ScreenId::Result_NOK, "battle/lost");
  FERN_REGISTER_COMPONENT(UnlockedRenderer);
  RegisterScreen(ScreenId::Unlocks, "battle/unlocked");
}

}  // namespace fern
