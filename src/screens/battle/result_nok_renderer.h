/*
 * Declares the window after a defeat, which adds a picture, a reason, the coins and a way to the
 * path to ResultWindow's buttons.
 */
#pragma once

#include "screens/battle/result_window.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// The window after a lost battle.
class ResultNokRenderer : public ResultWindow {
 public:
  void Reset();
  void GoPath();

 private:
  void OnCreate() override;

  Node* spr_window = Bind("spr_window");
  CreaturePicture* picture = Bind("picture");
  Label* txt_explanation = Bind("txt_explanation");
  Node* pnl_coins = Bind("pnl_coins");
  Label* txt_coins = Bind("txt_coins");
};

}  // namespace fern
