#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "battle/creature.h"

namespace fern {

// What a habitat button cycles through: `RegionId::any`, then the habitats of the player's creatures.
std::vector<RegionId> HabitatChoices();

// Which of the player's creatures the collection lists, and in what order.
struct CreatureFilter {
  static constexpr int ORDER_LEVEL = 0;
  static constexpr int ORDER_NUMBER = 1;
  static constexpr int ORDER_HP = 2;
  static constexpr int ORDER_ATTACK = 3;

  static std::set<ColorId> AllColors();
  static std::set<CreatureFamily> AllSpecies();

  std::set<ColorId> colorIds = AllColors();
  RegionId habitat = RegionId::any;
  std::set<CreatureFamily> species;
  int order = ORDER_LEVEL;

  // Highest first; equals stay in the den's order.
  std::vector<CreaturePtr> List() const;
  // The key of the text that says what is being held back, or "" when nothing is.
  std::string_view Notice() const;
};

}  // namespace fern
