#include "shell/register_shell.h"

#include "shell/ability_help.h"
#include "shell/confirm_renderer.h"
#include "shell/creature_ability_button.h"
#include "shell/creature_renderer.h"
#include "shell/pop_in.h"
#include "shell/progress_bar.h"
#include "shell/register_home.h"
#include "shell/register_services.h"

namespace fern {

void RegisterShell() {
  FERN_REGISTER_COMPONENT(MainCanvasManager);
  FERN_REGISTER_COMPONENT(PopIn);
  FERN_REGISTER_COMPONENT(ProgressBar);

  FERN_REGISTER_COMPONENT(CreaturePicture);
  FERN_REGISTER_COMPONENT(CreatureRenderer);
  FERN_REGISTER_COMPONENT(CreatureAbilityButton);
  FERN_REGISTER_COMPONENT(AbilityHelp);
  RegisterScreen(ScreenId::Ability_Help, "shell/ability_help");

  RegisterHome();
  RegisterServices();

  FERN_REGISTER_COMPONENT(ConfirmRenderer);
  RegisterScreen(ScreenId::Confirm, "shell/confirm");
}

}  // namespace fern
