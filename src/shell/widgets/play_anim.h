#pragma once

#include "core/anim.h"
#include "engine/sequence.h"
#include "engine/sprite.h"

namespace fern {

// What a looping animation shows during its still time.
enum class AnimRest { LastFrame, Nothing };

// When a looping animation's frames change: each after its own time, or on the beat (shell/widgets/beat.h) at the
// moments due by its own speed. On the beat it keeps its speed over any run and loses no frame: a frame shows on the
// first beat tick at or after its moment. A frame shorter than a beat lasts a beat, made up for in the still time;
// a loop that has no time to make it up keeps its own pace.
enum class AnimPace { Own, OnBeat };

float FrameTime(const Anim& anim);

// Each frame for its time, leaving the last one on the sprite. Both end if the sprite is destroyed.
Sequence PlayAnimOnce(Ref<Sprite> sprite, Anim anim);
Sequence PlayAnimLoop(Ref<Sprite> sprite, Anim anim, AnimRest rest = AnimRest::LastFrame,
                      AnimPace pace = AnimPace::Own);

}  // namespace fern
