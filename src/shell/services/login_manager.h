#pragma once

#include "shell/shell.h"

namespace fern {

// The notice of a failed sign-in. Any tap sends it away.
class NoGPRenderer : public Component {
 public:
  void Init();

 private:
  void OnTick() override;

  Label* txt_explanation = Bind("txt_explanation");
  Label* txt_bye = Bind("txt_bye");
};

// The sign-in panel. It stays, unseen, on the screen that began the sign-in, and has the cloud copy compared only
// while that screen is shown: no other expects its records to be replaced under it.
class LoginManager : public Component {
 public:
  // Not while a sign-in is in progress or the player is signed in.
  static bool CanSignIn();
  // Puts a panel on the screen or window and starts, if it can.
  static void SignIn(Node* screen);
  static void SignOut();

 private:
  void OnShow() override;

  void Init();
  void AuthenticateCompleted(bool success);
  Sequence ShowRotatingPaw();
  Sequence WaitForLoadingFromCloud(bool resumed);
  void RefreshScreen();

  Node* spr_window = Bind("spr_window");
  Node* spr_connecting = Bind("spr_connecting");
  Label* txt_connecting = Bind("txt_connecting");

  // There is one panel at most, so its flag is the only one.
  static inline Ref<LoginManager> pnl_login;
  bool connectingGP = false;
  bool refreshing_ = false;
  SequenceHandle rotatingPawCoroutine;
};

}  // namespace fern
