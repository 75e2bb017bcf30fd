#include "screens/battle/register_windows.h"

#include "screens/battle/ability_button_manager.h"
#include "screens/battle/initiative_renderer.h"

namespace fern {

void RegisterBattleWindows() {
  FERN_REGISTER_COMPONENT(AbilityButtonManager);

  FERN_REGISTER_COMPONENT(InitiativeRenderer);
  RegisterScreen(ScreenId::Speed, "battle/initiative");
}

}  // namespace fern
