/*
 * Registers the components of the home screen and of the windows around it, and pairs their
 * ScreenIds with the paths of their layouts.
 */
#include "shell/home/register_home.h"

#include "shell/dialogs/exit_renderer.h"
#include "shell/dialogs/simple_help.h"
#include "shell/home/arrow_pointer_renderer.h"
#include "shell/home/eula_renderer.h"
#include "shell/home/event_renderer.h"
#include "shell/home/home_renderer.h"
#include "shell/home/interaction_manager.h"
#include "shell/home/player_renderer.h"
#include "shell/home/top_bar_manager.h"
#include "shell/widgets/flying_coin_renderer.h"

namespace fern {

void RegisterHome() {
  // These three are paired with no ScreenId. The top bar, for one, is spawned from a prefab and
  // handed from screen to screen by ShowTopBarOn.
  FERN_REGISTER_COMPONENT(ArrowPointerRenderer);
  FERN_REGISTER_COMPONENT(FlyingCoinRenderer);
  FERN_REGISTER_COMPONENT(TopBarManager);

  FERN_REGISTER_COMPONENT(HomeAmbience);
  FERN_REGISTER_COMPONENT(HomeTitle);
  FERN_REGISTER_COMPONENT(HomeRenderer);
  RegisterScreen(ScreenId::Home, "shell/home");

  FERN_REGISTER_COMPONENT(EULARenderer);
  RegisterScreen(ScreenId::EULA, "shell/eula");

  FERN_REGISTER_COMPONENT(EventRenderer);
  RegisterScreen(ScreenId::Event_Christmas, "shell/event");

  FERN_REGISTER_COMPONENT(ExitRenderer);
  RegisterScreen(ScreenId::Exit, "shell/exit");

  // PlayPendingTalk opens this id and asks for this very component on it, so the id, the layout
  // and the class have to agree.
  FERN_REGISTER_COMPONENT(InteractionManager);
  RegisterScreen(ScreenId::Interaction, "shell/interaction");

  FERN_REGISTER_COMPONENT(PlayerRenderer);
  RegisterScreen(ScreenId::Player, "shell/player");

  FERN_REGISTER_COMPONENT(SimpleHelp);
  RegisterScreen(ScreenId::Help, "shell/help");
}

}  // namespace fern
