#pragma once

#include "core/anim.h"
#include "engine/sequence.h"
#include "engine/sprite.h"

namespace fern {

// What a looping animation shows during its still time.
enum class AnimRest { LastFrame, Nothing };

// When a looping animation's frames change: each after its own time, or at the pace of the beat
// (shell/widgets/beat.h). On the beat it loses no frame and holds each as long as the others, within a tick: a whole
// number of beats when that changes its speed by LOOP_STRETCH at most, else by its own time on whole ticks.
enum class AnimPace { Own, OnBeat };

float FrameTime(const Anim& anim);

// Each frame for its time, leaving the last one on the sprite. Both end if the sprite is destroyed.
Sequence PlayAnimOnce(Ref<Sprite> sprite, Anim anim);
Sequence PlayAnimLoop(Ref<Sprite> sprite, Anim anim, AnimRest rest = AnimRest::LastFrame,
                      AnimPace pace = AnimPace::Own);

}  // namespace fern
