/*
 * Decides in two stages what the player sees of each ability. OfferedAbilities settles whether
 * there is a button at all, from the effect, the groups and what the level contains; IsUsable
 * settles whether it is lit, from the mana and the targets present now. remove_goo shows the
 * difference: its button stays when no cell is covered in goo, but goes dark. Nothing is cached,
 * so both answers follow the board at the time of the call.
 */
#include "abilities/ability_offer.h"

#include <algorithm>

#include "abilities/ability_effect.h"
#include "abilities/ability_type.h"
#include "abilities/pick_rules.h"

namespace fern {
namespace {

using Kind = AbilityTypeId;

// Asks what the level lists as its materials and special items, not what lies on the board now, so
// a button need not vanish when the last such cell is cleared.
bool LevelHas(const Plane& plane, ItemId material) {
  return Contains(plane.materialItemIds, material) || Contains(plane.specialItemIds, material);
}

bool SuitsTheBoard(Kind kind, const Game& game, const Bugs& bugs) {
  const Plane& plane = *game.plane;
  switch (kind) {
    case Kind::pick_in_water: return plane.FreeWater() > 0;
    // A swap takes two cells, so a single free water cell is enough for pick_in_water but not for
    // this.
    case Kind::swap_water: return plane.FreeWater() > 1;
    case Kind::lower_spheres: return std::ranges::any_of(plane.uniqueItems, IsSphere, &UniqueItem::itemId);
    case Kind::take_bug: return !bugs.List().empty();
    case Kind::pick_in_goo: return LevelHas(plane, ItemId::goo);
    case Kind::pick_in_mud: return LevelHas(plane, ItemId::mud);
    case Kind::pick_in_ice: return LevelHas(plane, ItemId::ice);
    case Kind::pick_in_thorns: return LevelHas(plane, ItemId::thorns);
    // Unlike the materials above, webs must also be on the board at this moment.
    case Kind::pick_in_web: return LevelHas(plane, ItemId::spiderweb) && plane.Webs() > 0;
    case Kind::headbutt: return plane.Rocks() > 0;
    case Kind::paint: return game.job->type == JobType::Expand || game.job->type == JobType::fight_tiles;
    default: return true;
  }
}

bool IsOffered(const Ability& ability, const Game& game, const Bugs& bugs) {
  // Passive and support kinds have no effect to set off, so this leaves them out too.
  if (ability.used || !EffectOf(ability.typeId)) return false;
  const AbilityType type = AbilityTypeFactory::GetType(ability.typeId);
  if (type.IsIn(AbilityGroup::Fight) && !game.opponents) return false;
  if (type.IsIn(AbilityGroup::Tokens) && game.job->type != JobType::Unbury) return false;
  return SuitsTheBoard(ability.typeId, game, bugs);
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. Only cells
// inside the window are tested.
bool AnyCell(const Plane& plane, bool (*test)(const Cell&)) {
  return std::ranges::any_of(plane.Window(), [&](Coords c) { return test(plane.At(c)); });
}

// A rune under two or more layers, or on a cell with water underground, does not count as a
// target.
bool HoldsRuneWithinReach(const Cell& cell) {
  return cell.block.rune.type != RuneType::none && cell.layers <= 1 && cell.underground != CellMaterialId::water;
}

bool HasTarget(Kind kind, const Game& game, const Bugs& bugs) {
  const Plane& plane = *game.plane;
  const PickRules rules(game, bugs);
  switch (kind) {
    case Kind::activate: return AnyCell(plane, HoldsRuneWithinReach);
    case Kind::lower_spheres: return !rules.CellsUnderSpheres().empty();
    case Kind::take_bug: return !bugs.List().empty();
    case Kind::remove_goo: return AnyCell(plane, [](const Cell& c) { return c.material == CellMaterialId::goo; });
    case Kind::remove_thorns: return AnyCell(plane, [](const Cell& c) { return c.material == CellMaterialId::thorns; });
    case Kind::headbutt: return plane.Rocks() > 0;
    case Kind::pick_in_corner:
      // Both tests are needed on the same cell: a corner position that cannot be picked does not
      // light the button, nor does a pickable cell elsewhere.
      return std::ranges::any_of(plane.Window(),
                                 [&](Coords c) { return rules.ValidPosition(c, kind) && rules.ValidPick(c); });
    case Kind::reveal: return !plane.buriedTokens.empty();
    default: return true;
  }
}

}  // namespace

std::vector<AbilityPtr> OfferedAbilities(const Game& game, const Bugs& bugs) {
  std::vector<AbilityPtr> offered;
  if (!game.job->abilitiesAllowed) return offered;
  for (const CreatureCI* creature : game.team.LivingFront()) {
    for (const AbilityPtr& ability : creature->abilities) {
      if (ability && IsOffered(*ability, game, bugs)) offered.push_back(ability);
    }
  }
  return offered;
}

// The owner decides which mana pool pays, so `creature` must be set. The cost includes the delta:
// with activationMana 7 and a delta of -2 the need is 5, and exactly 5 mana is enough.
bool IsUsable(const Ability& ability, const Game& game, const Bugs& bugs) {
  const float mana = ability.creature->owner == Game::PLAYER1 ? game.p1Mana : game.p2Mana;
  return !ability.used && ability.creature->IsAlive() && static_cast<float>(ability.GetNeededMana()) <= mana &&
         HasTarget(ability.typeId, game, bugs);
}

}  // namespace fern
