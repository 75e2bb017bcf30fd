#pragma once

#include "battle/battle_records.h"
#include "screens/battle/frame_loop.h"
#include "shell/shell.h"

namespace fern {

// A bug's figure, in the board's own units.
class BugRenderer : public Component {
 public:
  void Init(const MovingBug& bug);
  Sequence Move(MovingBug bug);

 private:
  void OnTick() override;

  Sprite* figure = Bind("figure");
  FrameLoop loop_;
  float restTime_ = 0;
  float seconds_ = 0;
};

}  // namespace fern
