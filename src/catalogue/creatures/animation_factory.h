#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/anim.h"

namespace fern::AnimationFactory {

// A new record for every call. Throws std::out_of_range for an id without a definition.
Anim LoadAnimation(AnimationId id);

bool IsDefined(AnimationId id);

// The paths of the frames "file.1" to "file.n": as they stand, or inside the atlas of animations.
std::vector<std::string> LoadAnimation(std::string_view file, int nframes);
std::vector<std::string> LoadAnimationFromAtlas(std::string_view file, int nframes);

}  // namespace fern::AnimationFactory
