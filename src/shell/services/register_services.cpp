/*
 * Fills two registries in one pass: component types through FERN_REGISTER_COMPONENT, and screen
 * ids, each tied to a resource path, through RegisterScreen. The code that opens these windows by
 * id, such as the step from the first rating question to the second, relies on the pairs made
 * here, so this has to run before any of them is opened.
 */
#include "shell/services/register_services.h"

#include "shell/services/login_manager.h"
#include "shell/services/no_energy_renderer.h"
#include "shell/services/rate_us.h"
#include "shell/services/save_failed_notice.h"
#include "shell/services/save_game_conflict_renderer.h"
#include "shell/services/settings_renderer.h"
#include "shell/services/updating_warning_renderer.h"
#include "shell/services/video_help_renderer.h"

namespace fern {

void RegisterServices() {
  FERN_REGISTER_COMPONENT(SettingsRenderer);
  RegisterScreen(ScreenId::Settings, "shell/settings");

  FERN_REGISTER_COMPONENT(LoginManager);
  FERN_REGISTER_COMPONENT(NoGPRenderer);
  // A part of the conflict window, which spawns two of it from a prefab, so it gets no screen id.
  FERN_REGISTER_COMPONENT(SaveGamePanelRenderer);
  FERN_REGISTER_COMPONENT(SaveGameConflictRenderer);
  RegisterScreen(ScreenId::Save_Game_Conflict, "shell/save_game_conflict");

  // The watcher spawns the notice from a prefab under its own node, so neither goes through a
  // screen id.
  FERN_REGISTER_COMPONENT(SaveFailedNotice);
  FERN_REGISTER_COMPONENT(SaveFailedWatcher);

  FERN_REGISTER_COMPONENT(NoEnergyRenderer);
  RegisterScreen(ScreenId::No_Energy, "shell/no_energy");

  FERN_REGISTER_COMPONENT(VideoHelpRenderer);
  RegisterScreen(ScreenId::Video_Help, "shell/video_help");

  FERN_REGISTER_COMPONENT(UpdatingWarningRenderer);
  RegisterScreen(ScreenId::Updating, "shell/updating");

  FERN_REGISTER_COMPONENT(AskLikeRenderer);
  RegisterScreen(ScreenId::AskLike, "shell/ask_like");

  FERN_REGISTER_COMPONENT(AskRateRenderer);
  RegisterScreen(ScreenId::AskRate, "shell/ask_rate");

  FERN_REGISTER_COMPONENT(AskSuggestionRenderer);
  RegisterScreen(ScreenId::Suggestions, "shell/ask_suggestion");
}

}  // namespace fern
