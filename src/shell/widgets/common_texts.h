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
// A number as it is written alone, a loss with the minus sign, U+2212, not a hyphen: "−15", "2.5".
std::string NumberText(float number);
// The same with the sign of a gain: "+5", "0", "−15".
std::string SignedNumber(float number);
// A share as the language writes it: "25%" in English, "25 %" in Spanish and Russian, with a space that does not
// break. With `sign`, a gain shows its "+" as a loss its "−".
std::string PercentText(int percent, bool sign = false);
// The copies owned, and those that the next star needs while there is one: "3/5".
std::string CopiesText(const CreatureCI& creature);

}  // namespace fern
