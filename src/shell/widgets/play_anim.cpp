#include "shell/widgets/play_anim.h"

#include <algorithm>

#include "shell/widgets/beat.h"

namespace fern {
namespace {

// Whether each of the loop's steps can have a beat of its own within its cycle: else it keeps its own pace. A still
// time is a step too.
bool FitsTheBeat(const Anim& anim) {
  const auto steps = static_cast<double>(anim.frames.size() + (anim.stillTime > 0 ? 1 : 0));
  return steps * BEAT_SECONDS <= anim.animationTime + std::max(0.f, anim.stillTime) + 1e-6;
}

Sequence PlayOnBeat(Ref<Sprite> sprite, Anim anim, AnimRest rest) {
  BeatClock clock;
  const double frame = static_cast<double>(anim.animationTime) / static_cast<double>(anim.frames.size());
  const double cycle = anim.animationTime + std::max(0.f, anim.stillTime);
  // The step due at `moment` of the loop's own time, but no sooner than a beat after the step before: a frame
  // shorter than a beat lasts a beat, as a frame shorter than a tick lasts a tick.
  const auto step = [&](double moment) { return clock.Until(std::max(moment, clock.Seconds() + BEAT_SECONDS)); };
  for (std::int64_t round = 0; !anim.frames.empty(); ++round) {
    const double begin = static_cast<double>(round) * cycle;
    for (std::size_t index = 0; index < anim.frames.size(); ++index) {
      // The first frame shows at once, with whatever started the loop.
      if (round > 0 || index > 0) co_await step(begin + static_cast<double>(index) * frame);
      if (!sprite) co_return;
      sprite->SetPicture(anim.frames[index]);
    }
    if (anim.stillTime <= 0) continue;
    co_await step(begin + anim.animationTime);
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
  if (pace == AnimPace::OnBeat && FitsTheBeat(anim)) {
    co_await PlayOnBeat(sprite, std::move(anim), rest);
    co_return;
  }
  while (sprite && !anim.frames.empty()) {
    co_await PlayAnimOnce(sprite, anim);
    if (!sprite || anim.stillTime <= 0) continue;
    if (rest == AnimRest::Nothing) sprite->picture = nullptr;
    co_await Wait(anim.stillTime);
  }
}

}  // namespace fern
