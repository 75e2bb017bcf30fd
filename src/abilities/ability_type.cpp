/*
 * Derives from the per-star tables which figures are worth showing, and builds icon paths from the
 * name of the kind.
 */
#include "abilities/ability_type.h"

#include <numeric>

#include "abilities/ability.h"
#include "battle/creature.h"
#include "core/text.h"

namespace fern {
namespace {

int Sum(const PerStar& table) { return std::accumulate(table.begin(), table.end(), 0); }

}  // namespace

bool AbilityType::HasActivationCost() const { return Sum(activation) > 0; }

// One pick at every star level sums to 6, which is not more than the 6 entries, so only a table
// with extra picks counts.
bool AbilityType::HasPicks() const { return Sum(nPicks) > Count(nPicks); }

// Compares with zero instead of testing for a positive sum, since some strengths are negative.
bool AbilityType::HasNumber() const { return Sum(number) != 0; }

std::string AbilityTypeFactory::GetAbilitySprite(const Ability& ability) {
  std::string path = "atlas/iconsAtlas/ab_" + LowerName(ability.typeId);
  if (ability.typeId == AbilityTypeId::pick_stone || ability.typeId == AbilityTypeId::random_line_h) {
    path += "_" + LowerName(ability.creature->GetColor());
  }
  return path;
}

}  // namespace fern
