#include "shell/register_shell.h"

#include "shell/confirm_renderer.h"
#include "shell/pop_in.h"
#include "shell/progress_bar.h"

namespace fern {

void RegisterShell() {
  FERN_REGISTER_COMPONENT(MainCanvasManager);
  FERN_REGISTER_COMPONENT(PopIn);
  FERN_REGISTER_COMPONENT(ProgressBar);

  RegisterScreen(ScreenId::Home, "shell/home");

  FERN_REGISTER_COMPONENT(ConfirmRenderer);
  RegisterScreen(ScreenId::Confirm, "shell/confirm");
}

}  // namespace fern
