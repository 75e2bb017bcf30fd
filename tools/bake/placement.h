#pragma once

#include "attributes.h"
#include "contour.h"

namespace fern::bake {

// Takes at, rotate, scale, flip, transform and opacity, and gives the attributes of a group that does the same.
// `toShade` is turned into that group's coordinates, so the light stays where it is on the page.
Attributes TakePlacement(Attributes& attributes, Point& toShade);

}  // namespace fern::bake
