#pragma once

#include "core/board_ids.h"
#include "core/color.h"

namespace fern {

// The tint of a flash, a hit or a puff of dust: a colour's own, paled so that it shines against the board.
Color SparkColor(ColorId colorId);
// The tint of a square of the chequer, drawn towards its neighbour's and towards the light so that the items stand out.
Color ChequerTint(Color own, Color neighbour);

}  // namespace fern
