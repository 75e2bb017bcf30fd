#pragma once

#include <vector>

#include "battle/battle_records.h"

namespace fern {

struct Plane;

// Currents that carry blocks, with their layers, one cell along after a move.
namespace Streams {

// Counts down the resting cells and marks the blocks of the others. A step may end outside the window.
std::vector<MovingBlock> Plan(Plane& plane);
void Commit(Plane& plane, const std::vector<MovingBlock>& steps);

}  // namespace Streams
}  // namespace fern
