#pragma once

#include <optional>

#include "battle/battle_records.h"

namespace fern {

class Match3Sim;

// The swap that does the most for the task at once, as a player who has read the objectives would choose it. The hint
// looks for mana and points instead, and wins some jobs only once in thousands of tries. Empty when there is no swap.
std::optional<PossibleMove> AimedMove(const Match3Sim& game);

}  // namespace fern
