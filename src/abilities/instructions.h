#pragma once

#include <string>

#include "abilities/ability.h"

namespace fern {

// The key of the text that tells the player what to tap next; empty when there is nothing to say.
std::string InstructionFor(const Ability& ability, int bugsOnBoard);

}  // namespace fern
