#include "shell/widgets/play_anim.h"

namespace fern {

float FrameTime(const Anim& anim) {
  return anim.frames.empty() ? 0 : anim.animationTime / static_cast<float>(anim.frames.size());
}

Sequence PlayAnimOnce(Ref<Sprite> sprite, Anim anim) {
  for (const std::string& frame : anim.frames) {
    if (!sprite) co_return;
    sprite->SetPicture(frame);
    co_await Wait(FrameTime(anim));
  }
}

Sequence PlayAnimLoop(Ref<Sprite> sprite, Anim anim, AnimRest rest) {
  while (sprite && !anim.frames.empty()) {
    co_await PlayAnimOnce(sprite, anim);
    if (!sprite || anim.stillTime <= 0) continue;
    if (rest == AnimRest::Nothing) sprite->picture = nullptr;
    co_await Wait(anim.stillTime);
  }
}

}  // namespace fern
