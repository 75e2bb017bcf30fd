#pragma once

#include "core/anim.h"
#include "engine/sequence.h"
#include "engine/sprite.h"

namespace fern {

// What a looping animation shows during its still time.
enum class AnimRest { LastFrame, Nothing };

float FrameTime(const Anim& anim);

// Each frame for its time, leaving the last one on the sprite. Both end if the sprite is destroyed.
Sequence PlayAnimOnce(Ref<Sprite> sprite, Anim anim);
Sequence PlayAnimLoop(Ref<Sprite> sprite, Anim anim, AnimRest rest = AnimRest::LastFrame);

}  // namespace fern
