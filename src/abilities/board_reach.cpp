/*
 * Selects cells of the window by a test, draws from such lists at random and takes single tiles
 * off the board. The named searches are all CellsWhere with a fixed test, so they share its order.
 */
#include "abilities/board_reach.h"

#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {

std::vector<Coords> CellsWhere(const Plane& plane, const std::function<bool(Coords)>& test) {
  std::vector<Coords> cells = plane.Window();
  std::erase_if(cells, [&test](Coords c) { return !test(c); });
  return cells;
}

std::vector<Coords> CellsHolding(const Plane& plane, ItemId itemId) {
  return CellsWhere(plane, [&](Coords c) { return plane.At(c).block.item.id == itemId; });
}

std::vector<Coords> PlainStones(const Plane& plane, ColorId color) {
  return CellsWhere(plane, [&](Coords c) {
    const Block& block = plane.At(c).block;
    return block.item.colorId == color && block.rune.id == RuneId::none;
  });
}

std::vector<Coords> DrawCells(std::vector<Coords> candidates, int count, const std::function<void(Coords)>& act) {
  std::vector<Coords> drawn;
  // The candidates are a copy and are not tested again after an act. A drawn cell leaves the list,
  // so none comes up twice, and a count of zero draws nothing.
  while (Count(drawn) < count && !candidates.empty()) {
    const auto next = candidates.begin() + GameControl::GetRandom(Count(candidates));
    drawn.push_back(*next);
    candidates.erase(next);
    act(drawn.back());
  }
  return drawn;
}

RuneType DrawDiagonal() { return GameControl::GetRandom(2) == 1 ? RuneType::LineUD : RuneType::LineDU; }

void GainManaFor(Game& game, Coords c) {
  const Block& block = game.plane->At(c).block;
  if (block.rune.id == RuneId::none) game.CheckAbilityManaGain(block.item.colorId, 1);
}

void AbilityRemoveFrom(Game& game, Coords c) {
  const Block& block = game.plane->At(c).block;
  // A rune on an earlier pick may have swept this tile away, and paid for it.
  if (block.IsEmpty() || game.IsLeaving(c)) return;
  // Loot and mana are settled before the removal, because both are read from the block that is
  // about to go.
  if (block.item.type != ItemType::ManaStone) game.backpack.Put(block.item.id, 1);
  GainManaFor(game, c);
  game.RemoveFrom(c.x, c.y, true, VanishMode::ability);
}

}  // namespace fern
