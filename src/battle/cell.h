#pragma once

#include <optional>

#include "battle/item.h"
#include "battle/rune.h"

namespace fern {

FERN_ENUM(VanishMode, none, ability, normal, Explosion, Burn);
FERN_ENUM(SquarePosition, None, TopLeft, BottomLeft, TopRight, BottomRight);

// What a cell holds, and what moves when tiles are swapped or fall.
struct Block {
  Block() = default;
  explicit Block(ItemId itemId);

  bool operator==(const Block&) const = default;

  bool IsEmpty() const { return item.id == ItemId::Empty; }
  void Clean() { *this = {}; }

  Item item{.type = ItemType::Empty, .id = ItemId::Empty};
  std::optional<Item> nextItem;  // Appears here once `item` has vanished.
  Rune rune;
  std::optional<Rune> nextRune;  // Appears with `nextItem`.
  int nMatch = 0;                // The match group it belongs to in this move, or 0.
  VanishMode vanishMode = VanishMode::normal;
};

struct Cell {
  Block block;
  CellType type = CellType::Normal;
  std::optional<Item> bug;
  CellMaterialId material = CellMaterialId::none;
  CellMaterialId underground = CellMaterialId::none;
  Faction alignment = Faction::None;  // Who owns the tile in a race for tiles.
  CellRefill refill = CellRefill::none;
  Direction movement = Direction::None;  // Where a stream pushes the block.
  int turnsToMove = 0;                   // Moves that a stream rests between two pushes.
  int inTurn = 0;                        // Moves left until the next push.
  AnimationId animation = AnimationId::none;
  int layers = 0;

  bool operator==(const Cell&) const = default;

  bool IsOpenWater() const { return underground == CellMaterialId::water && layers == 0; }
  // Its block can be neither swapped nor dropped, and nothing falls through it.
  bool HoldsBlockInPlace() const {
    return type == CellType::Sink || type == CellType::Spring || type == CellType::Sticky || type == CellType::Unmoving;
  }
};

// A flat copy of a cell, cheap enough for the match finder and the computer player to try moves on.
struct BasicCell {
  BasicCell() = default;
  explicit BasicCell(const Cell& cell);

  CellType type{};
  CellMaterialId material{};
  CellMaterialId underground{};
  int layers = 0;
  ItemType itemClass{};
  ItemId itemId{};
  ColorId colorId = ColorId::none;
  RuneType runeType{};
  RuneId runeId{};
  RuneType ifLine{};
  Faction alignment{};
  int category = 0;
  ItemId bugName{};
  SquarePosition squarePosition{};
  int nMatch = 0;
  bool alreadyChecked = false;
  bool changed = false;
};

// The four rocks that fill a cell. Rock crystal only binds the block under it.
bool IsRock(CellMaterialId material);

namespace CellFactory {

// What is left of a cell after a layer is removed. Unlike Plane::Put, this never makes a cell `Unmoving`.
void SetMaterial(Cell& cell, CellMaterialId material, int layers);

void SetUnderground(Cell& cell, CellMaterialId material, CellRefill refill, Direction movement, int turnsToMove = 0);

// The item that stands for the cell's material, or `Empty`.
ItemId GetItemName(const Cell& cell);

Cell CreateSink(CellMaterialId underground);
Cell CreateCell(CellType type, CellMaterialId material, CellRefill refill, Direction movement);
Cell CreateCell(CellType type, CellMaterialId material, CellRefill refill, Direction movement, int layers);

}  // namespace CellFactory
}  // namespace fern
