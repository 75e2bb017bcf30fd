#pragma once

#include <vector>

#include "battle/battle_records.h"

namespace fern {

class Game;
struct Plane;

// Falling comes in passes. Each is planned as a whole, then committed as a whole; an empty plan ends the falling.
namespace Gravity {

// For each column, the run of blocks that drops into its lowest hole. The blocks are marked as moved.
std::vector<Fall> PlanFalls(Game& game);
// What is vacated above the window is refilled; what is vacated inside it is the next pass's to fill.
void CommitFalls(Plane& plane, std::vector<Fall> falls);

// For each empty stretch that nothing can drop into, a block that slides in from the side and one row up.
std::vector<MovingBlock> PlanSideFalls(Game& game);
void CommitSideFalls(Plane& plane, const std::vector<MovingBlock>& slides);

}  // namespace Gravity
}  // namespace fern
