#pragma once

#include "core/creature_ids.h"

namespace fern {

struct VeteranOptions {
  bool everyCreature = false;  // Every card that a pack or an event deals, in place of a few dozen.
};

// Has all that its first star needs, and stands in the team's left slot.
constexpr CardId VETERAN_READY_CARD = CardId::n_fox_1;
// Is resting after a knock-out.
constexpr CardId VETERAN_RESTING_CARD = CardId::n_cat_1;
constexpr CardId VETERAN_FIVE_STAR_CARD = CardId::n_wolf_1;

// Turns the new player that GameControl::LoadGame has just made into one well into the game, and saves all six files.
// All five missions are open and three are finished; the hero has every outfit; each tab of the inventory holds
// something; one challenge waits to be claimed; no talk, agreement or rating prompt is due.
void BecomeVeteran(VeteranOptions options = {});

}  // namespace fern
