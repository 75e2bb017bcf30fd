#pragma once

#include "battle/battle_records.h"

// Abilities that act without a button. None of them is ever spent.
namespace fern {

class Bugs;
class Game;

// Before the first move, the team's charms put runes on stones of its colours.
void PlaceCharms(Game& game);

// After a move, the backups of the side that made it restore some MP of its front line.
void RechargeFromBackups(Game& game);

// An opportunist that has just taken a seat snatches a tile. If it finds one, it queues the sub-state that removes it
// in `Game::tagInNextSubstates`, and the result is true.
bool UseEntryAbilities(Game& game, const Bugs& bugs, Seat seat);

}  // namespace fern
