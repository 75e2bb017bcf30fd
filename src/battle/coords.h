#pragma once

#include <compare>
#include <iosfwd>

namespace fern {

// A cell: column from the left, row from the bottom. Rules of play count rows from the bottom of the window.
struct Coords {
  int x = 0;
  int y = 0;

  auto operator<=>(const Coords&) const = default;
  Coords operator+(Coords step) const { return {x + step.x, y + step.y}; }
};

// Reads "(x, y)", as in a test's failure.
std::ostream& operator<<(std::ostream& out, Coords c);

}  // namespace fern
