/*
 * Sizes a board, fills parts of it and answers questions about its window. Two ways of counting
 * rows are in use: window rows, where 0 is board row `row0`, serve At, Window, the copies and the
 * counts, while board rows serve Put, PutExpansiveMaterial and the placing of unique items.
 * SetUpUnique has to run once the board is filled, since it replaces tiles that are already there.
 */
#include "battle/plane.h"

#include <algorithm>

#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

constexpr int UNIQUE_ITEM_ATTEMPTS = 240;

// The copy is indexed like the window: its row 0 is board row `row0`.
template <typename Copy>
Grid<Copy> CopyWindow(const Plane& plane) {
  Grid<Copy> copy(plane.rows, plane.cols);
  for (int y = 0; y < plane.rows; ++y) {
    for (int x = 0; x < plane.cols; ++x) copy(y, x) = Copy(plane.At({x, y}));
  }
  return copy;
}

template <typename Test>
int CountInWindow(const Plane& plane, Test test) {
  return static_cast<int>(std::ranges::count_if(plane.Window(), [&](Coords c) { return test(plane.At(c)); }));
}

// The stone's entry in `itemIds` decides: if it was there before, `colorIds` isn't touched.
void AddColor(Plane& plane, ColorId color) {
  if (AddOnce(plane.itemIds, ItemFactory::GetItemId(ItemType::ManaStone, color))) AddOnce(plane.colorIds, color);
}

// Answers in board rows. With `row0` 8, nine rows and `rowsFromTop` 2, a top start falls on row 16
// or 15, and BOTTOM_SCREEN on one of rows 0 to 8. Values that aren't markers stand as given.
Coords DrawStartCell(const Plane& plane, const UniqueItem& unique, int copy) {
  Coords c{UniqueItem::ANY_COLUMN, UniqueItem::TOP_ROWS};
  if (copy < Count(unique.startCoords)) c = unique.startCoords[copy];
  if (c.x < 0) c.x = GameControl::GetRandom(plane.cols);
  if (c.y == UniqueItem::TOP_ROWS) {
    c.y = plane.row0 + plane.rows - 1 - GameControl::GetRandom(unique.rowsFromTop);
  } else if (c.y == UniqueItem::BOTTOM_SCREEN) {
    c.y = GameControl::GetRandom(plane.rows);
  }
  return c;
}

// Each attempt draws afresh, which helps where the column or row is random; a fixed cell comes
// back the same. Normal items and mana stones give way, other types stay, and the limit ends the
// search on a crowded board.
void PlaceCopy(Plane& plane, const UniqueItem& unique, int copy) {
  for (int attempt = 0; attempt < UNIQUE_ITEM_ATTEMPTS; ++attempt) {
    Item& item = plane.board[DrawStartCell(plane, unique, copy)].block.item;
    if (item.type == ItemType::Normal || item.type == ItemType::ManaStone) {
      item = Assets::ItemOf(unique.itemId);
      return;
    }
  }
}

}  // namespace

std::vector<Coords> Plane::Window() const {
  std::vector<Coords> cells;
  cells.reserve(static_cast<size_t>(rows) * cols);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) cells.push_back({x, y});
  }
  return cells;
}

Grid<BasicCell> Plane::GetSimpleBoard() const { return CopyWindow<BasicCell>(*this); }

Grid<Cell> Plane::CloneCells() const { return CopyWindow<Cell>(*this); }

void Plane::ClearAlignment() {
  for (Coords c : Window()) At(c).alignment = Faction::None;
}

int Plane::FreeWater() const {
  return CountInWindow(*this, [](const Cell& cell) { return cell.IsOpenWater(); });
}

int Plane::Webs() const {
  return CountInWindow(*this, [](const Cell& cell) { return cell.material == CellMaterialId::spiderweb; });
}

bool Plane::Yields(ItemId itemId) const {
  return Contains(itemIds, itemId) || Contains(materialItemIds, itemId) || Contains(specialItemIds, itemId) ||
         std::ranges::any_of(uniqueItems, [itemId](const UniqueItem& item) { return item.itemId == itemId; });
}

int Plane::Rocks() const {
  return CountInWindow(*this, [](const Cell& cell) { return IsRock(cell.material); });
}

// Rock makes the cell Unmoving whatever its layers. One layer of leaves keeps it Normal; two
// layers of leaves make it Sticky.
void Plane::Put(int col, int row, CellMaterialId cmId, int layers) {
  Cell& cell = board(row, col);
  cell.material = cmId;
  cell.layers = layers;
  if (IsRock(cmId)) {
    cell.type = CellType::Unmoving;
  } else {
    cell.type = cmId == CellMaterialId::leaves && layers == 1 ? CellType::Normal : CellType::Sticky;
  }
}

// The cell's `material` and `layers` stay as they were.
void Plane::PutExpansiveMaterial(int col, int row, CellMaterialId cmId) {
  board(row, col).type = CellType::Expand;
  board(row, col).underground = cmId;
}

void Plane::AddColors(const std::vector<ColorId>& cIds) {
  for (ColorId color : cIds) {
    if (color != ColorId::none) AddColor(*this, color);
  }
  // The pool's earlier items count too: three of them and two new colours make five, so two random
  // colours follow. A draw outside Blue to Yellow, or of a colour already listed, is dropped and
  // repeated.
  while (Count(itemIds) < MIN_POOL_SIZE) {
    const ColorId color = GameControl::rand.Pick(MembersOf<ColorId>());
    if (color >= ColorId::Blue && color <= ColorId::Yellow && !Contains(colorIds, color)) AddColor(*this, color);
  }
}

namespace PlaneFactory {

// With nine rows and three screens, `row0` is 2 * 8 = 16 and the total 16 + 18 = 34: the window
// covers rows 16 to 24 and the spare screen rows 25 to 33.
Plane BuildEmptyPlane(int rows, int cols, int nPlanes) {
  const int row0 = (nPlanes - 1) * (rows - 1);
  const int totalRows = row0 + 2 * rows;
  return {.cols = cols, .rows = rows, .totalRows = totalRows, .row0 = row0, .board = Grid<Cell>(totalRows, cols)};
}

void SetUpUnique(Plane& plane) {
  for (const UniqueItem& unique : plane.uniqueItems) {
    for (int copy = 0; copy < unique.start; ++copy) PlaceCopy(plane, unique, copy);
  }
}

}  // namespace PlaneFactory
}  // namespace fern
