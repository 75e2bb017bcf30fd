#pragma once

#include "meta/game_control.h"

namespace fern {

// Writes the save files of a player well into the game: past every first-time talk, with all five missions open,
// most of the creatures, a full team, a purse and a stocked inventory.
void WriteVeteran(const GameControl::Surroundings& surroundings);

}  // namespace fern
