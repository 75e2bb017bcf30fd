#pragma once

#include "shell/shell.h"

namespace fern {

// The window that pauses a battle: sound, home and close.
class GameMenu : public Component {
  void OnCreate() override;
  void OnShow() override { UpdateSoundsButton(); }
  void ToggleSound();
  void UpdateSoundsButton();

  Sprite* btn_sound = Bind("btn_sound");
};

}  // namespace fern
