#pragma once

#include "shell/shell.h"

namespace fern {

// Announces the first win of the day. It is one button as large as the screen, so its tap reaches nothing else.
class DailyRewardRenderer : public Component {
 public:
  void Init();

 private:
  Label* txt_coins = Bind("txt_coins");
  Node* spr_rays = Bind("spr_rays");
};

}  // namespace fern
