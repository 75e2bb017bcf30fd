#pragma once

#include <optional>

#include "battle/coords.h"
#include "core/board_ids.h"

namespace fern {

// The steps from a cell to the four that touch it.
inline constexpr Coords LEFT{-1, 0};
inline constexpr Coords RIGHT{1, 0};
inline constexpr Coords DOWN{0, -1};
inline constexpr Coords UP{0, 1};
inline constexpr Coords NEIGHBOURS[] = {LEFT, RIGHT, DOWN, UP};

// Nothing for a direction in which no stream runs.
constexpr std::optional<Coords> StepOf(Direction direction) {
  switch (direction) {
    case Direction::Left: return LEFT;
    case Direction::Right: return RIGHT;
    case Direction::Up: return UP;
    case Direction::Down: return DOWN;
    default: return std::nullopt;
  }
}

}  // namespace fern
