#pragma once

#include <vector>

#include "abilities/ability.h"

namespace fern {

class Bugs;
class Game;

// The abilities that get a button, in the order of the front line: unspent, of a living creature, and of some use in
// this battle.
std::vector<AbilityPtr> OfferedAbilities(const Game& game, const Bugs& bugs);

// Whether its button is lit: there is mana for it, and the board has something for it to work on.
bool IsUsable(const Ability& ability, const Game& game, const Bugs& bugs);

}  // namespace fern
