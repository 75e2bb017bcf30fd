/*
 * Judges whether a cell may be picked, from the cell itself, the bugs and the state of the game,
 * and changes none of them. A verdict says yes or no and may carry the key of a text that explains
 * a refusal. The first test that fails decides that text, so reordering tests changes what the
 * player is told even where the answer stays the same. Some rules build on others and pass on
 * their refusals, as those for colour changes and infusions do with ValidPick. Rules that get a
 * list of picks judge the newest one and need at least one entry.
 */
#include "abilities/pick_rules.h"

#include "abilities/board_reach.h"
#include "battle/directions.h"
#include "core/lists.h"

namespace fern {
namespace {

using Kind = AbilityTypeId;
using Material = CellMaterialId;

constexpr Verdict ACCEPTED{true};
constexpr Verdict REFUSED{false};

constexpr Verdict Refused(const char* key) { return {false, key}; }
// Without a key, the refusal carries a null pointer as its text.
constexpr Verdict Require(bool condition, const char* key = nullptr) { return condition ? ACCEPTED : Refused(key); }

constexpr Verdict INVALID = Refused("AB_PICK_INVALID");
constexpr Verdict BUG_IN_THE_WAY = Refused("AB_PICK_INVALID_BUG");
constexpr Verdict GET_DOWN_ITEM = Refused("AB_PICK_INVALID_UNIQUE");
constexpr Verdict IN_WATER = Refused("AB_PICK_NOT_IN_WATER");
constexpr Verdict WRONG_MATERIAL = Refused("AB_PICK_INVALID_MATERIAL");

// The kinds that reach into one material, and what they say about a bare cell.
struct Digger {
  Kind kind;
  Material material;
  const char* bareCellKey;
};
// A new kind that reaches into a material needs a row here, or ValidPickInMaterial refuses all its
// picks.
constexpr Digger DIGGERS[] = {
    {Kind::pick_in_web, Material::spiderweb, "AB_NOT_WEB"},    {Kind::pick_in_goo, Material::goo, "AB_NOT_GOO"},
    {Kind::pick_in_mud, Material::mud, "AB_NOT_MUD"},          {Kind::pick_in_ice, Material::ice, "AB_NOT_ICE"},
    {Kind::pick_in_thorns, Material::thorns, "AB_NOT_THORNS"},
};

// Sinks, springs and rocks belong to the board, and hold nothing to pick.
bool IsFixture(const Cell& cell) {
  return cell.type == CellType::Sink || cell.type == CellType::Spring || cell.type == CellType::Unmoving;
}

bool IsFrozen(Material material) {
  return material == Material::ice || material == Material::snow || material == Material::snow_ice;
}

}  // namespace

bool IsSphere(ItemId itemId) { return itemId == ItemId::stone_bright_1 || itemId == ItemId::stone_bright_2; }

Verdict PickRules::ValidPick(Coords c, Kind abilityId) const {
  const Cell& cell = plane_.At(c);
  if (IsFixture(cell)) return INVALID;
  // The removers are settled before the common tests, which would turn down a covered cell for the
  // very layers that these kinds are after.
  if (abilityId == Kind::remove_goo) return Require(cell.material == Material::goo);
  if (abilityId == Kind::remove_ice) return Require(IsFrozen(cell.material));
  if (abilityId == Kind::remove_thorns) return Require(cell.material == Material::thorns);
  // An activation that passes both of these tests still has to pass the common ones below.
  if (abilityId == Kind::activate) {
    if (cell.block.rune.id == RuneId::none) return Refused("AB_ACTIVATE_INVALID");
    if (cell.layers > 1) return Refused("AB_PICK_INVALID_UNDER_SOMETHING");
  }
  if (cell.underground == Material::water) {
    // Water ends the matter either way: a match_2_water pick on open water is accepted at once,
    // and other picks are told that the cell is in water.
    return abilityId == Kind::match_2_water && cell.IsOpenWater() ? ACCEPTED : IN_WATER;
  }
  // For take_bug, a bug on the cell is the target and not an obstacle.
  if (abilityId != Kind::take_bug && bugs_.At(c)) return BUG_IN_THE_WAY;
  if (cell.layers > 0) return WRONG_MATERIAL;
  if (IsGetDownItem(cell)) return GET_DOWN_ITEM;
  if (abilityId == Kind::pick_stone) return Require(cell.block.item.type == ItemType::ManaStone);
  return Require(!cell.block.IsEmpty());
}

Verdict PickRules::ValidCoordsToLowerSphere(Coords c) const {
  if (c.y >= plane_.rows) return REFUSED;
  const Cell& cell = plane_.At(c);
  // Rows count upwards, so y + 1 is the cell above. The pick is the cell below the sphere and not
  // the sphere itself.
  if (!IsSphere(plane_.At({c.x, c.y + 1}).block.item.id) || IsFixture(cell)) return INVALID;
  if (cell.bug) return BUG_IN_THE_WAY;
  if (IsGetDownItem(cell)) return GET_DOWN_ITEM;
  if (cell.layers > 0) return REFUSED;
  if (cell.underground == Material::water) return IN_WATER;
  return Require(!cell.block.IsEmpty());
}

std::vector<Coords> PickRules::CellsUnderSpheres() const {
  // The bound is tested first because the rule reads the cell above. On a board of 8 rows, row 7
  // is left out, as there is no row 8 to look at.
  return CellsWhere(plane_, [this](Coords c) { return c.y + 1 < plane_.rows && ValidCoordsToLowerSphere(c); });
}

Verdict PickRules::ValidHit(Coords c) const {
  const Cell& cell = plane_.At(c);
  if (IsFixture(cell) || cell.layers > 0) return REFUSED;
  const Item& item = cell.block.item;
  // The check for opponents must stand before HasColor, which is called through that pointer.
  // Without opponents, every stone is refused.
  return Require(item.type == ItemType::ManaStone && game_.opponents && game_.opponents->HasColor(item.colorId));
}

Verdict PickRules::ValidHeadbutt(Coords c) const {
  return Require(IsRock(plane_.At(c).material), "AB_HEADBUTT_INVALID");
}

Verdict PickRules::ValidMoveOneCell(Coords c, Kind abilityId) const {
  constexpr Verdict BLOCKED = Refused("AB_MOVE_ONE_CELL_INVALID");
  const Coords target = c + StepOf(abilityId);
  // Tested before the target is read, since a step from the edge leads out of the window.
  if (!plane_.InWindow(target)) return BLOCKED;
  const Cell& from = plane_.At(c);
  const Cell& to = plane_.At(target);
  // Only a downward move explains a refusal over a fixture; sideways moves are refused without a
  // text.
  if (IsFixture(from) || IsFixture(to)) return abilityId == Kind::move_down ? BLOCKED : REFUSED;
  if (from.layers > 0 || to.layers > 0) return BLOCKED;
  // Two equal items are refused, because exchanging them would leave the board as it was.
  return Require(!from.block.IsEmpty() && !to.block.IsEmpty() && from.block.item.id != to.block.item.id);
}

Verdict PickRules::ValidPickInMaterial(Coords c, Kind abilityId) const {
  const Cell& cell = plane_.At(c);
  if (IsFixture(cell)) return INVALID;
  if (bugs_.At(c)) return BUG_IN_THE_WAY;
  if (IsGetDownItem(cell)) return GET_DOWN_ITEM;
  const Digger* digger = FindIf(DIGGERS, [abilityId](const Digger& d) { return d.kind == abilityId; });
  if (!digger) return REFUSED;
  if (cell.layers > 0) {
    if (cell.material == digger->material) return ACCEPTED;
    // For pick_in_ice, a cell under another material gets the same text as a bare one; the other
    // kinds get the general text about the wrong material.
    return abilityId == Kind::pick_in_ice ? Refused(digger->bareCellKey) : WRONG_MATERIAL;
  }
  if (cell.block.IsEmpty()) return Refused("AB_PICK_INVALID_EMPTY");
  return Require(cell.underground == Material::ice, digger->bareCellKey);
}

Verdict PickRules::ValidPickInWater(Coords c) const {
  const Cell& cell = plane_.At(c);
  if (bugs_.At(c)) return BUG_IN_THE_WAY;
  if (!cell.IsOpenWater()) return Refused("AB_PICK_NOT_WATER");
  if (IsGetDownItem(cell)) return GET_DOWN_ITEM;
  return Require(!cell.block.IsEmpty());
}

Verdict PickRules::ValidPosition(Coords c, Kind abilityId) const {
  // Rows and columns count from 0 at the bottom left, so with 8 rows the top is y = 7. A corner
  // has to be at a side and at the top or bottom as well.
  const bool top = c.y == plane_.rows - 1;
  const bool bottom = c.y == 0;
  const bool side = c.x == 0 || c.x == plane_.cols - 1;
  switch (abilityId) {
    case Kind::pick_top: return Require(top, "AB_PICK_TOP_NOT_TOP");
    case Kind::pick_bottom: return Require(bottom, "AB_PICK_BOTTOM_NOT_BOTTOM");
    case Kind::pick_in_corner: return Require(side && (top || bottom), "AB_PICK_IN_CORNER_NOT_CORNER");
    case Kind::pick_sides: return Require(side, "AB_PICK_SIDES_NOT_SIDES");
    default: return REFUSED;
  }
}

Verdict PickRules::ValidTakeBug(Coords c) const { return Require(bugs_.At(c), "AB_TAKE_BUG_INVALID"); }

Verdict PickRules::ValidChangeColorPick(Coords c, ColorId colorId) const {
  const Verdict stone = ValidPick(c, Kind::pick_stone);
  // A stone that already has the colour is refused, as the change would do nothing. If the tile is
  // no valid stone, the verdict of ValidPick goes out unchanged, with its text.
  return stone ? Require(plane_.At(c).block.item.colorId != colorId) : stone;
}

Verdict PickRules::ValidInfusePick(Coords c) const {
  const Verdict tile = ValidPick(c);
  return tile ? Require(plane_.At(c).block.rune.id == RuneId::none) : tile;
}

// Looser than ValidPick: layers, bugs and an empty block do not matter here.
Verdict PickRules::ValidSidePick(Coords c) const {
  const Cell& cell = plane_.At(c);
  return Require(!IsFixture(cell) && cell.underground != Material::water && !IsGetDownItem(cell));
}

Verdict PickRules::ValidTeleportPick(const std::vector<Coords>& picks, Kind abilityId) const {
  const Cell& cell = plane_.At(picks.back());
  if (IsFixture(cell)) return INVALID;
  const Task& task = *game_.activeTask;
  // Ground of the types that the task names for expansion by either player counts as land, so
  // tiles on such cells can still be swapped.
  const bool onLand = cell.underground == Material::none || cell.underground == task.p1ExpandCellType ||
                      cell.underground == task.p2ExpandCellType;
  const bool bare = cell.material == Material::none;
  // A goo swap may reach under goo and does not ask about the ground, while the other kinds need a
  // cell that is both bare and on land. A bare cell over water therefore passes for swap_goo and
  // fails for swap.
  const bool withinReach = abilityId == Kind::swap_goo ? bare || cell.material == Material::goo : bare && onLand;
  return Require(withinReach && !cell.block.IsEmpty() && !IsGetDownItem(cell) && DiffersFromFirst(picks));
}

Verdict PickRules::ValidWaterTeleportPick(const std::vector<Coords>& picks) const {
  const Verdict water = ValidPickInWater(picks.back());
  return water ? Require(DiffersFromFirst(picks)) : water;
}

Verdict PickRules::ValidSwapDownPick(const std::vector<Coords>& picks) const {
  const Cell& cell = plane_.At(picks.back());
  // No test for get-down items here, unlike in ValidTeleportPick, because SpotGetDownItem offers
  // just such an item as the first pick.
  if (IsFixture(cell) || cell.layers > 0 || cell.block.IsEmpty()) return REFUSED;
  return Require(DiffersFromFirst(picks) && picks.back().y >= picks.front().y);
}

// PairsAlong asks this for both ends of a pair. The block is not looked at, so empty cells and
// get-down items move with their line.
bool PickRules::MovesWithItsLine(Coords c) const {
  const Cell& cell = plane_.At(c);
  return cell.layers == 0 && !IsFixture(cell) && !bugs_.At(c);
}

Verdict PickRules::ValidSwirlPick(int col, int row) const {
  // The board is indexed by row and then column, the reverse of this method's parameters. One
  // layer is tolerated, two are not.
  const Cell& cell = plane_.board(row, col);
  return Require(!IsFixture(cell) && cell.layers <= 1 && !IsGetDownItem(cell) && !cell.block.IsEmpty());
}

// Adds the column and row distances: a direct neighbour gives 1 and fails, as does the same cell
// with 0, while a diagonal neighbour gives 2 and passes.
bool PickRules::ValidTeleport(Coords c1, Coords c2) { return std::abs(c2.x - c1.x) + std::abs(c2.y - c1.y) > 1; }

Coords PickRules::StepOf(Kind abilityId) {
  if (abilityId == Kind::move_down) return DOWN;
  // Every kind other than move_down and move_left steps to the right, so a new direction needs a
  // case of its own.
  return abilityId == Kind::move_left ? LEFT : RIGHT;
}

bool PickRules::IsGetDownItem(const Cell& cell) const { return Contains(plane_.getDownItemIds, cell.block.item.id); }

bool PickRules::DiffersFromFirst(const std::vector<Coords>& picks) const {
  // A single pick passes, as there is nothing to compare it with. Items are compared and not
  // positions, so tapping the same cell twice fails as well.
  return picks.size() < 2 || plane_.At(picks.back()).block.item.id != plane_.At(picks.front()).block.item.id;
}

}  // namespace fern
