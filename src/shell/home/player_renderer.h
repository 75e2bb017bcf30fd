/*
 * Binds the labels, bar and picture of the profile window by name; whoever opens the window calls
 * Show to fill them.
 */
#pragma once

#include "shell/shell.h"
#include "shell/widgets/progress_bar.h"

namespace fern {

// The profile window: level, experience and what the player has matched and collected.
class PlayerRenderer : public Component {
 public:
  void Show();
  void Close() { mcm->CloseModal(); }

 private:
  void OnCreate() override { OnClick("btn_close", &PlayerRenderer::Close); }
  void ShowIdentity();
  Sequence LoadImage();

  Label* txt_name = Bind("txt_name");
  Label* txt_level = Bind("txt_level");
  Label* txt_pets = Bind("txt_pets");
  Label* txt_matches = Bind("txt_matches");
  Label* txt_4_matches = Bind("txt_4_matches");
  Label* txt_5_matches = Bind("txt_5_matches");
  Label* txt_6_matches = Bind("txt_6_matches");
  Label* txt_7_matches = Bind("txt_7_matches");
  Label* go_xp = Bind("go_xp");
  ProgressBar* img_xp_bar = Bind("img_xp_bar");
  Sprite* img_player = Bind("img_player");

  // Taken before an account's picture can replace it. It has to stay below img_player, because
  // members are initialised in the order of their declaration.
  const Picture* const guestPicture_ = img_player->picture;
};

}  // namespace fern
