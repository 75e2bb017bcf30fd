/*
 * Makes the home screen's components and those of its windows known, and pairs their ScreenIds
 * with layout paths.
 */
#include "shell/register_home.h"

#include "shell/arrow_pointer_renderer.h"
#include "shell/eula_renderer.h"
#include "shell/event_renderer.h"
#include "shell/exit_renderer.h"
#include "shell/flying_coin_renderer.h"
#include "shell/home_renderer.h"
#include "shell/interaction_manager.h"
#include "shell/player_renderer.h"
#include "shell/simple_help.h"
#include "shell/top_bar_manager.h"

namespace fern {

void RegisterHome() {
  // No ScreenId goes with these three; the top bar, for example, comes from a prefab on the first
  // call of ShowTopBarOn.
  FERN_REGISTER_COMPONENT(ArrowPointerRenderer);
  FERN_REGISTER_COMPONENT(FlyingCoinRenderer);
  FERN_REGISTER_COMPONENT(TopBarManager);

  // Three components are registered for the home screen, which has a single layout.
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

  FERN_REGISTER_COMPONENT(InteractionManager);
  RegisterScreen(ScreenId::Interaction, "shell/interaction");

  // The top bar opens ScreenId::Player and asks for a PlayerRenderer on it, so a change to the id,
  // the layout or the class has to be carried through to the others.
  FERN_REGISTER_COMPONENT(PlayerRenderer);
  RegisterScreen(ScreenId::Player, "shell/player");

  FERN_REGISTER_COMPONENT(SimpleHelp);
  RegisterScreen(ScreenId::Help, "shell/help");
}

}  // namespace fern
