#pragma once

#include <vector>

#include "battle/creature.h"

// Changes to the one team that fights every battle. Each is saved at once and becomes GameControl::team.
namespace fern::TeamChanges {

// A backup may also stand in front, on its own flank.
bool SlotAccepts(int slot, PositionId side);

// The creatures outside the team, highest level first: of one habitat (or `RegionId::any`), or of one side.
std::vector<CreaturePtr> Candidates(RegionId habitat);
std::vector<CreaturePtr> Candidates(PositionId side);

// Puts a candidate in a slot, whose creature leaves the team. False when it may not stand there.
bool PutInTeam(CardId cardId, int slot);

enum class Move { Refused, Exchanged, Displaced };

// Moves a backup onto the creature in front of it. Another backup changes places with it; a front creature leaves.
Move MoveInTeam(int from, int to);

// The best team for the active job. False when that team would miss one of the job's preconditions.
bool ChooseAutomatically();

}  // namespace fern::TeamChanges
