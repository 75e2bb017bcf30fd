#pragma once

#include <vector>

#include "battle/bugs.h"
#include "battle/game.h"

namespace fern {

// Whether a cell may be picked. A caller that only asks, and shows nothing, ignores the key.
struct Verdict {
  bool accepted = false;
  const char* errorKey = nullptr;  // The text that explains a refusal, if there is one.

  explicit operator bool() const { return accepted; }
};

// Which window cells each kind of ability may be aimed at.
class PickRules {
 public:
  PickRules(const Game& game, const Bugs& bugs) : game_(game), plane_(*game.plane), bugs_(bugs) {}

  // The general rule: a tile in the open. A few kinds bend it.
  Verdict ValidPick(Coords c, AbilityTypeId abilityId = AbilityTypeId::pick) const;
  // The cell right under a bright stone.
  Verdict ValidCoordsToLowerSphere(Coords c) const;
  // All of those whose stone is in the window.
  std::vector<Coords> CellsUnderSpheres() const;
  // A mana stone in the colour of a living opponent.
  Verdict ValidHit(Coords c) const;
  Verdict ValidHeadbutt(Coords c) const;
  Verdict ValidMoveOneCell(Coords c, AbilityTypeId abilityId) const;
  Verdict ValidPickInMaterial(Coords c, AbilityTypeId abilityId) const;
  Verdict ValidPickInWater(Coords c) const;
  // The edge or corner that the kind is tied to.
  Verdict ValidPosition(Coords c, AbilityTypeId abilityId) const;
  Verdict ValidTakeBug(Coords c) const;
  Verdict ValidChangeColorPick(Coords c, ColorId colorId) const;
  Verdict ValidInfusePick(Coords c) const;
  // A neighbour that goes along with the pick.
  Verdict ValidSidePick(Coords c) const;

  // These judge the newest pick of an exchange; a second one has to hold another item than the first.
  Verdict ValidTeleportPick(const std::vector<Coords>& picks, AbilityTypeId abilityId) const;
  Verdict ValidWaterTeleportPick(const std::vector<Coords>& picks) const;
  Verdict ValidSwapDownPick(const std::vector<Coords>& picks) const;
  // Whether the cell takes part when its row or column changes places with another.
  bool MovesWithItsLine(Coords c) const;

  // No kind asks for these two yet. The swirl's row is a board row.
  Verdict ValidSwirlPick(int col, int row) const;
  static bool ValidTeleport(Coords c1, Coords c2);

  // Where `move_left`, `move_right` or `move_down` takes a tile.
  static Coords StepOf(AbilityTypeId abilityId);

 private:
  bool IsGetDownItem(const Cell& cell) const;
  bool DiffersFromFirst(const std::vector<Coords>& picks) const;

  const Game& game_;
  const Plane& plane_;
  const Bugs& bugs_;
};

// The bright stones that `lower_spheres` brings down.
bool IsSphere(ItemId itemId);

}  // namespace fern
