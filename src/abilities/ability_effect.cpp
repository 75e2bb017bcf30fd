/*
 * Looks up the effect of a kind by asking the families in a fixed order; the first answer wins, so
 * a kind claimed by two families gets the earlier one's effect.
 */
#include "abilities/ability_effect.h"

#include "abilities/ability_use.h"

namespace fern {

AbilityEffect AbilityEffect::OnPick(Step proceed) {
  return {[](AbilityUse& use) { use.AwaitPick(); }, proceed};
}

std::optional<AbilityEffect> EffectOf(AbilityTypeId kind) {
  for (const auto family : {CellEffectOf, ShapeEffectOf, MoveEffectOf, RandomEffectOf, CreatureEffectOf}) {
    if (const auto effect = family(kind)) return effect;
  }
  return std::nullopt;
}

}  // namespace fern
