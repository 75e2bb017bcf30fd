#pragma once

#include <optional>
#include <vector>

#include "battle/coords.h"
#include "core/ability_id.h"

namespace fern {

class AbilityUse;

// What a kind of ability does when its button is pressed. Each step leaves the ability in its next state.
struct AbilityEffect {
  using Step = void (*)(AbilityUse&);
  using Targets = std::vector<Coords> (*)(const AbilityUse&);

  Step begin;
  Step proceed = nullptr;  // After each pick, and in every other state that waits for no tap.
  Step finish = nullptr;   // Before the clean-up.
  Targets next = nullptr;  // The cells that the next pick may take, for a kind that narrows them down.

  // An effect that starts by asking for a cell.
  static AbilityEffect OnPick(Step proceed);
};

// Nothing for a kind that works without a button, or not at all.
std::optional<AbilityEffect> EffectOf(AbilityTypeId kind);

// The families that EffectOf looks through, each in its own file.
std::optional<AbilityEffect> CellEffectOf(AbilityTypeId kind);
std::optional<AbilityEffect> ShapeEffectOf(AbilityTypeId kind);
std::optional<AbilityEffect> MoveEffectOf(AbilityTypeId kind);
std::optional<AbilityEffect> RandomEffectOf(AbilityTypeId kind);
std::optional<AbilityEffect> CreatureEffectOf(AbilityTypeId kind);

}  // namespace fern
