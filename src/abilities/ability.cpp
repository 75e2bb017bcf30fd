#include "abilities/ability.h"

#include <algorithm>

#include "abilities/ability_type.h"

namespace fern {

Ability::Ability(AbilityTypeId aTypeId, int creatureCategory) : typeId(aTypeId) {
  const AbilityType type = AbilityTypeFactory::GetType(typeId);
  // The stars come from a save file or an opponent's level, and neither is bound to the tables.
  const int stars = std::clamp(creatureCategory, 0, Count(type.activation) - 1);
  activationMana = type.activation[stars];
  nPicks = type.nPicks[stars];
  number = type.number[stars];
}

void Ability::Setup() {
  selectedCoords.clear();
  state = AbilityState::None;
  canceled = false;
  returnState = AbilityTypeFactory::GetType(typeId).returnState;
  // Nothing would carry the battle on from `None`.
  if (returnState == SubState::None) returnState = SubState::Removing;
}

void Ability::RemoveFromSelectedCoords(Coords coords) { std::erase(selectedCoords, coords); }

}  // namespace fern
