#pragma once

#include <vector>

#include "core/anim.h"
#include "engine/picture.h"

namespace fern {

// An animation read off a clock, so that any number of cells can share it and none has to start or stop it.
class FrameLoop {
 public:
  FrameLoop() = default;
  explicit FrameLoop(AnimationId id);

  int Frames() const { return static_cast<int>(frames_.size()); }
  float FrameSeconds() const { return frames_.empty() ? 0 : animationTime_ / static_cast<float>(Frames()); }
  // Frames() during the pause after a cycle.
  int IndexAt(float seconds) const;
  // The last frame stays through the pause.
  const Picture* At(float seconds) const;

  float stillTime = 0;

 private:
  std::vector<const Picture*> frames_;
  float animationTime_ = 0;
};

}  // namespace fern
