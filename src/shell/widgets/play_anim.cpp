/*
 * Plays the frames of an animation on a sprite, once or in a loop, by plain waits or by due times
 * on a beat clock. Every loop ends when the sprite is gone or there are no frames, so the sprite
 * is tested again after each wait.
 */
#include "shell/widgets/play_anim.h"

#include <algorithm>

#include "shell/widgets/beat.h"

namespace fern {
namespace {

// Each frame is held alike, on the beat where the loop keeps close to its own speed by it (shell/widgets/beat.h).
Sequence PlayOnBeat(Ref<Sprite> sprite, Anim anim, AnimRest rest) {
  const double frame = FrameTime(anim);
  const LoopPace pace = PaceOfLoop(frame);
  BeatClock clock(pace.beat);
  const double held = frame * pace.stretch;
  const double shown = static_cast<double>(anim.animationTime) * pace.stretch;
  // Four frames in 0.4 seconds with a still time of 1, unstretched, start at 0, 0.1, 0.2 and 0.3;
  // the rest begins at 0.4 and the next round at 1.4.
  const double cycle = shown + std::max(0.f, anim.stillTime) * pace.stretch;
  for (std::int64_t round = 0; !anim.frames.empty(); ++round) {
    const double begin = static_cast<double>(round) * cycle;
    for (std::size_t index = 0; index < anim.frames.size(); ++index) {
      // The first frame shows at once, with whatever started the loop.
      if (round > 0 || index > 0) co_await clock.Until(begin + static_cast<double>(index) * held);
      if (!sprite) co_return;
      sprite->SetPicture(anim.frames[index]);
    }
    // With no still time the last frame is held by the wait for the next round's first.
    if (anim.stillTime <= 0) continue;
    co_await clock.Until(begin + shown);
    if (!sprite) co_return;
    if (rest == AnimRest::Nothing) sprite->picture = nullptr;
  }
}

}  // namespace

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

Sequence PlayAnimLoop(Ref<Sprite> sprite, Anim anim, AnimRest rest, AnimPace pace) {
  if (pace == AnimPace::OnBeat) {
    co_await PlayOnBeat(sprite, std::move(anim), rest);
    co_return;
  }
  while (sprite && !anim.frames.empty()) {
    co_await PlayAnimOnce(sprite, anim);
    // Goes back to the loop's test, which ends it if the sprite is gone.
    if (!sprite || anim.stillTime <= 0) continue;
    if (rest == AnimRest::Nothing) sprite->picture = nullptr;
    co_await Wait(anim.stillTime);
  }
}

}  // namespace fern
