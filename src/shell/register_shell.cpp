/*
 * Registers the shell's shared components and its ability help and confirmation windows, and calls
 * on RegisterHome and RegisterServices for the rest.
 */
#include "shell/register_shell.h"

#include "shell/dialogs/ability_help.h"
#include "shell/dialogs/confirm_renderer.h"
#include "shell/home/register_home.h"
#include "shell/services/register_services.h"
#include "shell/widgets/creature_ability_button.h"
#include "shell/widgets/creature_renderer.h"
#include "shell/widgets/fits_its_text.h"
#include "shell/widgets/job_kind_button.h"
#include "shell/widgets/pager.h"
#include "shell/widgets/pop_in.h"
#include "shell/widgets/progress_bar.h"

namespace fern {

void RegisterShell() {
  FERN_REGISTER_COMPONENT(MainCanvasManager);
  // General parts that belong to no single screen: the profile window, for one, binds its
  // experience bar as a ProgressBar.
  FERN_REGISTER_COMPONENT(PopIn);
  FERN_REGISTER_COMPONENT(FitsItsText);
  FERN_REGISTER_COMPONENT(ProgressBar);
  FERN_REGISTER_COMPONENT(Pager);
  FERN_REGISTER_COMPONENT(JobKindButton);

  // The talk window in the home group also uses CreaturePicture, for its speaker.
  FERN_REGISTER_COMPONENT(CreaturePicture);
  FERN_REGISTER_COMPONENT(CreatureRenderer);
  FERN_REGISTER_COMPONENT(CreatureAbilityButton);
  FERN_REGISTER_COMPONENT(AbilityHelp);
  // ShowAbilityHelp opens the window by this id.
  RegisterScreen(ScreenId::Ability_Help, "shell/ability_help");

  RegisterHome();
  RegisterServices();

  FERN_REGISTER_COMPONENT(ConfirmRenderer);
  RegisterScreen(ScreenId::Confirm, "shell/confirm");
}

}  // namespace fern
