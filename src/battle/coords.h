#pragma once

#include <compare>

namespace fern {

// A cell: column from the left, row from the bottom. Rules of play count rows from the bottom of the window.
struct Coords {
  int x = 0;
  int y = 0;

  auto operator<=>(const Coords&) const = default;
  Coords operator+(Coords step) const { return {x + step.x, y + step.y}; }
};

}  // namespace fern
