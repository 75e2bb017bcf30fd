/*
 * Registers the components of the battle and of its menu, and ties the screen ids of both to their
 * layout paths.
 */
#include "screens/battle/register_screens.h"

#include "screens/battle/battle_scene.h"
#include "screens/battle/game_menu.h"
#include "screens/battle/game_renderer.h"
#include "screens/battle/throb.h"

namespace fern {

// Types such as AbilityBar have no include of their own here and come in through the headers
// above, so trimming those can break this function.
void RegisterBattleScreens() {
  FERN_REGISTER_COMPONENT(AbilityBar);
  FERN_REGISTER_COMPONENT(BattleHud);
  FERN_REGISTER_COMPONENT(BattleMessages);
  FERN_REGISTER_COMPONENT(BattleScene);
  FERN_REGISTER_COMPONENT(BoardRenderer);
  FERN_REGISTER_COMPONENT(BugRenderer);
  FERN_REGISTER_COMPONENT(CellRenderer);
  FERN_REGISTER_COMPONENT(Flights);
  FERN_REGISTER_COMPONENT(FrontLines);
  FERN_REGISTER_COMPONENT(ObjectivesRow);
  FERN_REGISTER_COMPONENT(Throb);
  FERN_REGISTER_COMPONENT(TurnSign);
  FERN_REGISTER_COMPONENT(GameRenderer);
  RegisterScreen(ScreenId::Game, "battle/game");

  FERN_REGISTER_COMPONENT(GameMenu);
  RegisterScreen(ScreenId::GameMenu, "battle/game_menu");
}

}  // namespace fern
