/*
 * Declares the settings screen, whose handlers change a setting, call a service, or show and hide
 * a confirm panel. Bind ties each member to a node by name, so renaming a node in the layout means
 * changing the string here too.
 */
#pragma once

#include "shell/shell.h"

namespace fern {

// Language, sound, the games service, and the ways to reach the makers.
class SettingsRenderer : public Screen {
 public:
  void Reset() override;

  void GoHome() { mcm->SetActive(ScreenId::Home); }
  void PreviousLanguage() { StepLanguage(-1); }
  void NextLanguage() { StepLanguage(1); }
  void ToggleSound();
  void GPConnect();
  // Only asks. The sign-out itself waits for LogoutConfirmYes.
  void GPDisconnect() { pnl_confirm_logout->Show(); }
  void LogoutConfirmYes();
  void LogoutConfirmNo() { pnl_confirm_logout->Hide(); }
  void ShowLeaderboards();
  void UploadSaveGameToGP() { GameControl::SaveToCloud(); }
  // Only asks, too: the cloud copy is left alone until ReplaceConfirmYes.
  void ReplaceCloudCopy() { pnl_confirm_replace->Show(); }
  void ReplaceConfirmYes();
  void ReplaceConfirmNo() { pnl_confirm_replace->Hide(); }
  void SendEmail();

 private:
  void OnCreate() override;
  // Only the cloud state is polled. Language, sound and sign-in are redrawn by Reset or by their
  // own handlers.
  void OnTick() override { UpdateCloudState(); }
  void StepLanguage(int step);
  void UpdateCloudState();
  void UpdateButtons();
  void UpdateSoundsButton();

  Node* pnl_window = Bind("pnl_window");
  Node* pnl_pages = Bind("pnl_pages");
  Node* btn_email = Bind("btn_email");
  // Bound as a Button, not a plain Node, because UpdateCloudState sets its interactable flag as
  // well as its visibility.
  Button* btn_upload = Bind("btn_upload");
  Node* btn_replace_cloud = Bind("btn_replace_cloud");
  Node* txt_cloud_not_compared = Bind("txt_cloud_not_compared");
  Node* pnl_gp_not = Bind("pnl_gp_not");
  Node* pnl_gp = Bind("pnl_gp");
  Label* txt_language = Bind("txt_language");
  Label* txt_version = Bind("txt_version");
  Label* txt_local_save_time = Bind("txt_local_save_time");
  Label* txt_cloud_save_time = Bind("txt_cloud_save_time");
  Label* txt_gp_name = Bind("txt_gp_name");
  Node* btn_previous_language = Bind("btn_previous_language");
  Node* btn_next_language = Bind("btn_next_language");
  Sprite* btn_sound = Bind("btn_sound");
  Node* pnl_confirm_logout = Bind("pnl_confirm_logout");
  Node* pnl_confirm_replace = Bind("pnl_confirm_replace");
};

}  // namespace fern
