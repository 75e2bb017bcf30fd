#pragma once

#include <utility>
#include <vector>

#include "battle/cell.h"
#include "battle/grid.h"
#include "battle/token.h"

namespace fern {

// How a level places a special item when the board is filled.
struct UniqueItem {
  static constexpr int ANY_COLUMN = -1;
  static constexpr int TOP_ROWS = -1;       // One of the window's top `rowsFromTop` rows.
  static constexpr int BOTTOM_SCREEN = -2;  // Any row of the board's lowest screen.

  ItemId itemId = ItemId::None;
  int start = 0;  // How many to place.
  int rowsFromTop = 1;
  int sameTime = 1;
  std::vector<Coords> startCoords;  // One for each copy, in board rows; a copy without one starts at the top.
};

struct BugType {
  ItemId bugId = ItemId::None;
  int nMax = 0;
  int nMin = 0;
  int nStart = 0;  // How many the battle starts with.
  int newChance = 0;
};

// The board of one job. The player sees a window of it: `rows` rows from board row `row0` up.
struct Plane {
  static constexpr int MIN_POOL_SIZE = 7;

  int cols = 0;
  int rows = 0;
  int totalRows = 0;
  int row0 = 0;
  bool isDynamic = false;  // Springs and streams act only on a dynamic board.
  int maxLayers = 0;       // How thick a spreading material may grow.
  Grid<Cell> board;        // board(boardRow, column)

  std::vector<ItemId> itemIds;  // The refill pool.
  std::vector<ItemId> materialItemIds;
  std::vector<ItemId> specialItemIds;
  std::vector<UniqueItem> uniqueItems;
  std::vector<ItemId> getDownItemIds;
  std::vector<BugType> bugTypes;
  std::vector<std::pair<RuneId, int>> randomRunes;  // Runes to scatter at the start, and how many of each.
  std::vector<BuriedToken> buriedTokens;
  std::vector<ColorId> colorIds;  // The colours that AddColors has put in the pool.
  std::vector<PlaneEffectId> planeEffectIds;

  // By window coordinates.
  Cell& At(Coords c) { return board(row0 + c.y, c.x); }
  const Cell& At(Coords c) const { return board(row0 + c.y, c.x); }
  bool InWindow(Coords c) const { return c.x >= 0 && c.x < cols && c.y >= 0 && c.y < rows; }
  // Every cell of the window, row by row from the bottom.
  std::vector<Coords> Window() const;
  Grid<BasicCell> GetSimpleBoard() const;
  Grid<Cell> CloneCells() const;
  void ClearAlignment();
  int FreeWater() const;
  int Webs() const;
  int Rocks() const;
  // Whether the item falls in, lies in a material, or is a special or unique one here.
  bool Yields(ItemId itemId) const;

  // By board rows.
  void Put(int col, int row, CellMaterialId cmId, int layers = 1);
  void PutExpansiveMaterial(int col, int row, CellMaterialId cmId);

  // Adds the mana stones of these colours to the pool, then random ones until it holds seven entries.
  void AddColors(const std::vector<ColorId>& cIds);
};

namespace PlaneFactory {

// A board of `nPlanes` screens that share a row, with the window on the topmost and a spare screen above it.
Plane BuildEmptyPlane(int rows, int cols, int nPlanes);

// Lays the unique items over ordinary tiles. A copy that finds no place is left out.
void SetUpUnique(Plane& plane);

}  // namespace PlaneFactory
}  // namespace fern
