/*
 * Finds groups of matching tiles by flooding the board. FindGroups offers each cell as a seed,
 * CheckCellMatchesv2 and FloodRun mark the runs through it, calling each other for the cells they
 * reach, and NumberFlood collects the marked cells. The state lives in nMatch: 0 is free, FLOODED
 * belongs to the group being gathered, and 1 upwards is a finished group. The board must therefore
 * arrive with nMatch at 0.
 */
#include "battle/match_finder.h"

#include "battle/directions.h"
#include "core/lists.h"

namespace fern::MatchFinder {
namespace {

constexpr int FLOODED = -1;

bool HidesItsBlock(const BasicCell& cell) {
  return cell.material == CellMaterialId::snow || cell.material == CellMaterialId::dried_mud;
}

bool CanStartRun(const BasicCell& cell) {
  return cell.itemId != ItemId::Empty && cell.nMatch == 0 && cell.type != CellType::Unmoving && !HidesItsBlock(cell) &&
         cell.material != CellMaterialId::snow_ice && cell.itemClass != ItemType::Unique &&
         cell.itemClass != ItemType::MultiStep;
}

// How many cells continue the seed's run in one direction.
int Reach(const Grid<BasicCell>& board, Coords seed, Coords step) {
  int reach = 0;
  // Does not look at nMatch: a cell already flooded still counts, so a crossing run keeps its full
  // length.
  for (Coords c = seed + step; board.Holds(c); c = c + step, ++reach) {
    if (board[c].itemId != board[seed].itemId || !IsThinlyCovered(board[c]) || HidesItsBlock(board[c])) break;
  }
  return reach;
}

// Each cell is tried as a seed before it is marked, which is how runs that cross join up.
bool FloodRun(Grid<BasicCell>& board, Coords seed, Coords first, Coords step, int length) {
  if (length < MIN_MATCH) return false;
  // The seed does not call itself again, as its own check is under way. With a run of 3, the other
  // two cells each look for runs of their own before they are marked.
  for (Coords c = first; length > 0; c = c + step, --length) {
    if (board[c].nMatch != 0) continue;
    if (c != seed) CheckCellMatchesv2(board, c.x, c.y);
    board[c].nMatch = FLOODED;
  }
  return true;
}

// Flooding keeps no list, so the whole board is searched. The group comes out row by row, with its
// lowest cell in front.
Group NumberFlood(Grid<BasicCell>& board, int number) {
  Group group;
  for (int y = 0; y < board.Rows(); ++y) {
    for (int x = 0; x < board.Cols(); ++x) {
      if (board(y, x).nMatch != FLOODED) continue;
      board(y, x).nMatch = number;
      group.push_back({x, y});
    }
  }
  return group;
}

}  // namespace

bool IsThinlyCovered(const BasicCell& cell) {
  return cell.layers < 2 || (cell.layers == 2 && cell.material == CellMaterialId::thorns);
}

bool IsMatchableTile(const BasicCell& cell) {
  const bool tile = cell.itemClass == ItemType::Normal || cell.itemClass == ItemType::ManaStone;
  // Thorns pass here at any thickness, whereas IsThinlyCovered stops at two layers of them.
  return tile && (cell.layers < 2 || cell.material == CellMaterialId::thorns);
}

bool CheckCellMatchesv2(Grid<BasicCell>& board, int col, int row) {
  const Coords seed{col, row};
  if (!CanStartRun(board[seed])) return false;
  const int left = Reach(board, seed, LEFT);
  // With 1 alike to the left and 2 to the right, the run starts at col - 1 and is 1 + 1 + 2 = 4
  // long.
  const bool inRow = FloodRun(board, seed, {col - left, row}, RIGHT, left + 1 + Reach(board, seed, RIGHT));
  // Looks up only, because FindGroups scans from the bottom row and meets a column at its lowest
  // cell. Both runs are flooded before the `||`, which would otherwise skip the column whenever
  // the row matched.
  const bool inColumn = FloodRun(board, seed, seed, UP, 1 + Reach(board, seed, UP));
  return inRow || inColumn;
}

std::vector<Group> FindGroups(Grid<BasicCell>& board, SeedTest isSeed) {
  std::vector<Group> groups;
  for (int y = 0; y < board.Rows(); ++y) {
    for (int x = 0; x < board.Cols(); ++x) {
      if (isSeed(board(y, x)) && CheckCellMatchesv2(board, x, y)) {
        // Numbers start at 1, since 0 stands for a cell in no group.
        groups.push_back(NumberFlood(board, Count(groups) + 1));
      }
    }
  }
  return groups;
}

}  // namespace fern::MatchFinder
