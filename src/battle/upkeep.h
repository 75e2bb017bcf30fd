#pragma once

#include <vector>

#include "battle/battle_records.h"

namespace fern {

class Game;

// What happens to the board and the teams around a move, without anyone's doing.
namespace Upkeep {

// A poison works, and wears off, on its victims' turns only.
void CheckEffects(Game& game);
// The sinks that have something to swallow. A unique item floats.
std::vector<Coords> FindSinking(const Game& game);
void ActivateSprings(Game& game);
void ActivatePlaneEffects(Game& game);
// Ends the battle with this move if the streams have carried off a unique item that the task still needs.
void CheckUniqueItems(Game& game);
// The knocked-out leave their seats, which are returned, and their backups move up.
std::vector<Seat> CheckKOs(Game& game);

}  // namespace Upkeep
}  // namespace fern
