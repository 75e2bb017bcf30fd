/*
 * Builds blocks and cells, changes a cell's material and flattens a cell into a BasicCell. The
 * cell type decides whether a block can move, so it has to agree with the material: SetMaterial
 * derives it anew, while CreateCell takes it from the caller.
 */
#include "battle/cell.h"

#include "catalogue/creatures/assets.h"

namespace fern {

using enum CellMaterialId;

Block::Block(ItemId itemId) : item(Assets::ItemOf(itemId)) {}

// `nMatch`, the flags and the square position are not taken over but start at their defaults. A
// cell without a bug gets ItemId::None.
BasicCell::BasicCell(const Cell& cell)
    : type(cell.type),
      material(cell.material),
      underground(cell.underground),
      layers(cell.layers),
      itemClass(cell.block.item.type),
      itemId(cell.block.item.id),
      colorId(cell.block.item.colorId),
      runeType(cell.block.rune.type),
      runeId(cell.block.rune.id),
      ifLine(cell.block.rune.ifLine),
      alignment(cell.alignment),
      category(cell.block.item.category),
      bugName(cell.bug ? cell.bug->id : ItemId::None) {}

bool IsRock(CellMaterialId material) {
  return material == rock || material == rock_granite || material == rock_jungle || material == rock_swamp;
}

namespace CellFactory {

void SetMaterial(Cell& cell, CellMaterialId material, int layers) {
  // Leaves bind only from the second layer on: with 2 layers the cell is Sticky, with 1 it is
  // Normal and its block can move again.
  const bool binds = material == goo || material == ice || material == mud || material == sand ||
                     material == spiderweb || material == thorns || (material == leaves && layers > 1);
  cell.material = material;
  cell.layers = layers;
  cell.type = binds ? CellType::Sticky : CellType::Normal;
}

void SetUnderground(Cell& cell, CellMaterialId material, CellRefill refill, Direction movement, int turnsToMove) {
  cell.underground = material;
  cell.refill = refill;
  cell.movement = movement;
  cell.turnsToMove = turnsToMove;
  // The countdown starts full, so a stream rests once before its first push.
  cell.inTurn = turnsToMove;
}

ItemId GetItemName(const Cell& cell) {
  switch (cell.material) {
    case goo: return ItemId::goo;
    case ice: return ItemId::ice;
    case mud: return ItemId::mud;
    case rock: return ItemId::rock;
    case rock_granite: return ItemId::rock_granite;
    case rock_jungle: return ItemId::rock_jungle;
    case rock_swamp: return ItemId::rock_swamp;
    case sand: return ItemId::sand;
    case spiderweb: return ItemId::spiderweb;
    case thorns: return ItemId::thorns;
    case dried_mud: return ItemId::dried_mud;
    // Materials without a case here, such as leaves, also give `Empty`, so that result does not
    // prove the cell bare.
    default: return ItemId::Empty;
  }
}

Cell CreateSink(CellMaterialId underground) {
  // `layers` stays 0, so a water sink counts as open water.
  Cell cell{.type = CellType::Sink, .underground = underground};
  if (underground == water) cell.animation = AnimationId::WaterSink;
  if (underground == mud) cell.animation = AnimationId::MudSink;
  if (underground == goo) cell.animation = AnimationId::GooSink;
  return cell;
}

Cell CreateCell(CellType type, CellMaterialId material, CellRefill refill, Direction movement) {
  return CreateCell(type, material, refill, movement, material == none ? 0 : 1);
}

Cell CreateCell(CellType type, CellMaterialId material, CellRefill refill, Direction movement, int layers) {
  Cell cell{.type = type, .material = material, .refill = refill, .movement = movement};
  // For other types the `layers` argument is dropped and the count stays 0.
  if (type == CellType::Normal) cell.layers = layers;
  if (type == CellType::Spring && material == mud) cell.animation = AnimationId::MudSpring;
  if (type == CellType::Spring && material == goo) cell.animation = AnimationId::GooSpring;
  return cell;
}

}  // namespace CellFactory
}  // namespace fern
