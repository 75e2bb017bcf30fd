/*
 * Draws the settings screen from the stored settings, the games service and the state of the cloud
 * copy, and handles its buttons. Reset redraws the whole screen and runs again after a change of
 * language or a sign-out, while UpdateCloudState also runs by itself on each tick. Signing out and
 * replacing a damaged cloud copy each pass through a confirm panel, and the work is done in the
 * handler of its yes.
 */
#include "shell/services/settings_renderer.h"

#include "core/text.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "shell/services/cloud_save_system.h"
#include "shell/services/date_texts.h"
#include "shell/services/legal_pages.h"
#include "shell/services/login_manager.h"
#include "shell/widgets/stack_down.h"

namespace fern {
namespace {

using GameControl::settings;

constexpr float ROW_GAP = 20;

// This runs every tick, and a still screen costs nothing only while nothing on it changes.
void ShowOnlyIf(Node& node, bool shown) {
  if (node.IsShownItself() != shown) node.SetShown(shown);
}

// Valid indexes run from 0 to LANGUAGES - 1. The arrows and StepLanguage share this test, so an
// arrow is shown just when its step would be taken.
bool IsLanguage(int index) { return index >= 0 && index < Settings::LANGUAGES; }

std::string VersionText() {
  const std::string version = std::string("v") + GameControl::version;
  // With pruebas set, the number of starts is added: version 1.2 started 37 times reads "v1.2
  // #37".
  return GameControl::pruebas ? version + " #" + std::to_string(GameControl::player->timesStarted) : version;
}

}  // namespace

void SettingsRenderer::OnCreate() {
  OnClick("btn_home", &SettingsRenderer::GoHome);
  OnClick("btn_previous_language", &SettingsRenderer::PreviousLanguage);
  OnClick("btn_next_language", &SettingsRenderer::NextLanguage);
  OnClick("btn_sound", &SettingsRenderer::ToggleSound);
  OnClick("btn_gp_connect", &SettingsRenderer::GPConnect);
  OnClick("btn_gp_disconnect", &SettingsRenderer::GPDisconnect);
  OnClick("btn_yes", &SettingsRenderer::LogoutConfirmYes);
  OnClick("btn_no", &SettingsRenderer::LogoutConfirmNo);
  OnClick("btn_leaderboards", &SettingsRenderer::ShowLeaderboards);
  OnClick("btn_upload", &SettingsRenderer::UploadSaveGameToGP);
  OnClick("btn_replace_cloud", &SettingsRenderer::ReplaceCloudCopy);
  OnClick("btn_replace_yes", &SettingsRenderer::ReplaceConfirmYes);
  OnClick("btn_replace_no", &SettingsRenderer::ReplaceConfirmNo);
  OnClick("btn_privacy", OpenPrivacyPolicy);
  OnClick("btn_terms", OpenTermsOfUse);
  OnClick("btn_email", &SettingsRenderer::SendEmail);
}

void SettingsRenderer::Reset() {
  txt_version->SetText(VersionText());
  txt_language->SetText(ToUpper(LanguagesManager::languages.at(settings->langIdx)));
  const bool signedIn = services->games.IsAuthenticated();
  pnl_gp_not->SetShown(!signedIn);
  pnl_gp->SetShown(signedIn);
  txt_gp_name->SetText(services->games.UserName());
  UpdateButtons();
  UpdateSoundsButton();
  UpdateCloudState();
  btn_email->SetShown(services->links.HasSupportMail());
  pnl_pages->SetShown(services->links.HasSite());
  // Comes last, so that the rows are laid out after the sign-in panels, the mail button and the
  // pages have been shown or hidden.
  StackDown(*pnl_window, ROW_GAP);
}

// An upload ends in its own time, and the new date is how the player sees that it worked.
void SettingsRenderer::UpdateCloudState() {
  txt_local_save_time->SetText("LOCAL " + DateAndTime(settings->localSaveTime));
  const bool damaged = GPG_CloudSaveSystem::CopyIsDamaged();
  // Damage is tested first, so it hides a failed upload when both hold, and its text goes with the
  // replace button shown below.
  if (damaged) {
    txt_cloud_save_time->SetText(GetStringFUC("CLOUD_DAMAGED"));
  } else if (GPG_CloudSaveSystem::UploadFailed()) {
    // The upload button stays: the next try may find the cloud writable again.
    txt_cloud_save_time->SetText(GetStringFUC("CLOUD_NOT_SAVED"));
  } else {
    txt_cloud_save_time->SetText("CLOUD " + DateAndTime(settings->lastCloudSaveTime));
  }
  btn_upload->interactable = GPG_CloudSaveSystem::IsSettled();
  // Uploads wait for a comparison that this sign-in will not make, and the player is told why.
  const bool notCompared = GPG_CloudSaveSystem::CopyWasNotCompared();
  // With neither state set, the upload button shows alone. A damaged copy swaps it for the replace
  // button, and a copy that was not compared swaps it for the explanation.
  ShowOnlyIf(*btn_upload, !damaged && !notCompared);
  ShowOnlyIf(*txt_cloud_not_compared, notCompared);
  ShowOnlyIf(*btn_replace_cloud, damaged);
  // An open confirm panel goes away once the copy no longer counts as damaged, as its yes would
  // otherwise still ask for a replacement.
  if (!damaged) ShowOnlyIf(*pnl_confirm_replace, false);
}

void SettingsRenderer::ReplaceConfirmYes() {
  pnl_confirm_replace->Hide();
  if (GameControl::gpCSS) GameControl::gpCSS->ReplaceDamagedCopy();
  // Shows the new state at once instead of on the next tick.
  UpdateCloudState();
}

void SettingsRenderer::UpdateButtons() {
  // At index 0 a step back would give -1, so this arrow hides. At LANGUAGES - 1 the next one does.
  btn_previous_language->SetShown(IsLanguage(settings->langIdx - 1));
  btn_next_language->SetShown(IsLanguage(settings->langIdx + 1));
}

void SettingsRenderer::UpdateSoundsButton() {
  btn_sound->picture = GameControl::iconsAtlas.Get(settings->sound ? "btn_sound_on" : "btn_sound_off");
}

void SettingsRenderer::StepLanguage(int step) {
  // The list does not wrap round: a step past either end changes nothing and saves nothing.
  if (!IsLanguage(settings->langIdx + step)) return;
  settings->langIdx += step;
  GameControl::SaveSettings();
  Reset();
}

void SettingsRenderer::ToggleSound() {
  GameControl::ToggleSound();
  UpdateSoundsButton();
}

void SettingsRenderer::GPConnect() {
  if (!LoginManager::CanSignIn()) return;
  services->analytics.LogEvent("btn_gp_connect", "screen", "settings");
  LoginManager::SignIn(node);
}

void SettingsRenderer::LogoutConfirmYes() {
  pnl_confirm_logout->Hide();
  services->analytics.LogEvent("btn_gp_disconnect");
  LoginManager::SignOut();
  // Has to follow SignOut, because Reset asks IsAuthenticated which of the two sign-in panels to
  // show.
  Reset();
}

void SettingsRenderer::ShowLeaderboards() {
  // The sign-in panels are redrawn only by Reset, so the sign-in may have ended since they were
  // last drawn.
  if (!services->games.IsAuthenticated()) return;
  services->analytics.LogEvent("btn_show_leaderboards");
  services->games.ShowLeaderboards();
}

void SettingsRenderer::SendEmail() {
  services->analytics.LogEvent("btn", "btn", "settings_email");
  services->links.OpenSupportMail();
}

}  // namespace fern
