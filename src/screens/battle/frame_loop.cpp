/*
 * Turns a time into a frame of a repeating animation, without keeping any playing state; an
 * undefined animation has no frames and yields a null picture.
 */
#include "screens/battle/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "catalogue/creatures/animation_factory.h"

namespace fern {

FrameLoop::FrameLoop(AnimationId id) {
  if (!AnimationFactory::IsDefined(id)) return;
  const Anim anim = AnimationFactory::LoadAnimation(id);
  for (const std::string& frame : anim.frames) frames_.push_back(GetPicture(frame));
  animationTime_ = anim.animationTime;
  stillTime = anim.stillTime;
}

int FrameLoop::IndexAt(float seconds) const {
  if (frames_.empty()) return 0;
  // With 10 frames in 1 second and a pause of 0.5, second 1.7 gives index 2 and second 1.2 gives
  // 10.
  const float cycles = std::fmod(seconds, animationTime_ + stillTime) / animationTime_;
  return std::min(static_cast<int>(cycles * static_cast<float>(Frames())), Frames());
}

const Picture* FrameLoop::At(float seconds) const {
  return frames_.empty() ? nullptr : frames_[std::min(IndexAt(seconds), Frames() - 1)];
}

}  // namespace fern
