#pragma once

#include <string_view>

#include "engine/window.h"

namespace fern {

// Reads "540x960". Throws std::invalid_argument for anything that is not a size the game can be played at.
PixelSize ParsePixelSize(std::string_view text);

}  // namespace fern
