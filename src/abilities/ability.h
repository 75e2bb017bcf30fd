#pragma once

#include <memory>
#include <vector>

#include "battle/battle_state.h"
#include "battle/coords.h"
#include "core/ability_id.h"

namespace fern {

struct CreatureCI;

// The step that a use has reached. `FindAndDo` and those from `SwirlChosing` on are never entered.
FERN_ENUM(AbilityState, None, SelectAdversary, AdversarySelected, SelectCoords, CoordsSelected, FindAndDo, Swapping,
          RandomSelect, Cleanup, Wait, WaitForUser, SwirlChosing, SwirlPut, SwirlRemove, BurnChosing, BurnChosen,
          ExplosionChosing, ExplosionChosen);

// One ability slot of one creature, sized for the stars that the creature had when it woke up.
struct Ability {
  Ability(AbilityTypeId aTypeId, int creatureCategory);

  // Readies the slot for a new use.
  void Setup();

  int GetNeededMana() const { return activationMana + activationManaDelta; }

  void AddSelectedCoords(Coords coords) { selectedCoords.push_back(coords); }
  // Takes out every pick of that cell.
  void RemoveFromSelectedCoords(Coords coords);

  AbilityState GetState() const { return state; }
  SubState GetReturnState() const { return returnState; }
  const std::vector<Coords>& GetSelectedCoords() const { return selectedCoords; }

  AbilityTypeId typeId;
  int activationMana = 0;
  int activationManaDelta = 0;
  int nPicks = 0;
  int number = 0;
  bool used = false;  // Spent for the rest of the battle.
  bool canceled = false;
  SubState returnState = SubState::None;
  std::vector<Coords> selectedCoords;  // In the order of the taps.
  CreatureCI* creature = nullptr;      // The owner. Whoever keeps an ability keeps its creature too.
  std::shared_ptr<CreatureCI> selectedCreature;
  AbilityState state = AbilityState::None;
};

using AbilityPtr = std::shared_ptr<Ability>;

}  // namespace fern
