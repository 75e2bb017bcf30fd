#pragma once

#include "core/board_ids.h"
#include "core/color.h"
#include "meta/game_control.h"

namespace fern {

// The tint of a flash, a hit or a puff of dust: a colour's own, paled so that it shines against the board.
inline Color SparkColor(ColorId colorId) {
  const auto known = GameControl::colorDictionary.find(colorId);
  if (known == GameControl::colorDictionary.end()) return {};
  const auto pale = [](uint8_t channel) { return static_cast<uint8_t>(channel + (255 - channel) * 2 / 5); };
  return {pale(known->second.r), pale(known->second.g), pale(known->second.b)};
}

}  // namespace fern
