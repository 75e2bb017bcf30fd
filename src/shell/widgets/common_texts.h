#pragma once

#include <string>

#include "core/world_ids.h"

// Phrases that several screens write alike, in the player's language.
namespace fern {

struct CreatureCI;

std::string RegionName(RegionId region);
// "Level 12"
std::string LevelText(int level);
// "3 days"
std::string DaysText(int days);
// The copies owned, and those that the next star needs while there is one: "3/5".
std::string CopiesText(const CreatureCI& creature);

}  // namespace fern
