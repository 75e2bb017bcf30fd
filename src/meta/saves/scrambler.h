#pragma once

#include <string>
#include <string_view>

namespace fern::GameControl {

// Scrambles a save text, or unscrambles it: the same call does both. It is part of the format, and keeps no secret.
std::string Rot39(std::string_view text);

}  // namespace fern::GameControl
