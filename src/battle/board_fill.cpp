/*
 * Deals random tiles onto the board at the start, and again over the window when no move is left.
 * Both ways draw tile by tile through DealTile and repeat the whole deal until m3ai finds a move
 * or the attempts run out. Runes are scattered once, after the last opening deal.
 */
#include "battle/match3_sim.h"
#include "battle/match_finder.h"
#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// No loop here may run for ever: a board that offers no move is left to the reshuffle, at the price of a move.
constexpr int FILL_ATTEMPTS = 200;
constexpr int RESHUFFLE_ROUNDS = 10'000;
constexpr int REDRAWS = 64;

bool TakesBlocks(const Cell& cell) { return cell.type != CellType::Spring && cell.type != CellType::Unmoving; }

// Whether the cell at an offset from a board cell holds the same item.
bool SameItem(const Plane& plane, Coords c, Coords offset) {
  // An offset beyond the edge counts as a different item, so callers need no bounds checks.
  return plane.board.Holds(c + offset) && plane.board[c + offset].block.item.id == plane.board[c].block.item.id;
}

bool CanBeReshuffled(const Cell& cell, const Task& task) {
  const bool open = cell.material == CellMaterialId::none || cell.material == task.p1ExpandCellType ||
                    cell.material == task.p2ExpandCellType;
  const ItemType type = cell.block.item.type;
  return open && !cell.bug && cell.block.rune.id == RuneId::none && !cell.block.IsEmpty() && type != ItemType::Unique &&
         type != ItemType::MultiStep;
}

}  // namespace

void Match3Sim::InitializeBoard() {
  const Grid<Cell> asBuilt = plane->board;
  for (int attempt = 0; attempt < FILL_ATTEMPTS; ++attempt) {
    // The last attempt left no cell empty for the loop below to deal, so without the copy a retry
    // would change nothing.
    if (attempt > 0) plane->board = asBuilt;
    for (int row = 0; row < plane->totalRows; ++row) {
      for (int col = 0; col < plane->cols; ++col) {
        const Cell& cell = plane->board(row, col);
        if (TakesBlocks(cell) && cell.block.IsEmpty()) DealTile(row, col, job->type == JobType::GetDown);
      }
    }
    PlaneFactory::SetUpUnique(*plane);
    if (m3ai.CanMove()) break;
  }
  ScatterRunes();
}

// Returns the cells that were open to a redraw, even if no move came of it.
std::vector<Coords> Match3Sim::ManageNoMoves() {
  std::vector<Coords> cells = plane->Window();
  std::erase_if(cells, [this](Coords c) { return !CanBeReshuffled(plane->At(c), *activeTask); });
  for (int round = 0; round < RESHUFFLE_ROUNDS && !cells.empty(); ++round) {
    // Window rows count from row0: with row0 at 8, window row 2 is board row 10.
    for (Coords c : cells) DealTile(plane->row0 + c.y, c.x, false);
    if (m3ai.CanMove()) break;
  }
  return cells;
}

void Match3Sim::DealTile(int row, int col, bool avoidPairs) {
  for (int draw = 0; draw < REDRAWS; ++draw) {
    // Written before the tests, which read the board. If all draws fail, the last one stays.
    plane->board(row, col).block.item = Assets::ItemOf(GameControl::rand.Pick(plane->itemIds));
    if (!Match3(row, col) && !Square(row, col) && !(avoidPairs && CheckVerticalPairAtStart(row, col))) return;
  }
}

// Diagonals are no matches, but a fresh board looks better without them.
bool Match3Sim::Match3(int row, int col) const {
  // These steps reach only cells that a row-by-row deal has already passed.
  for (Coords step : {Coords{-1, 0}, {0, -1}, {-1, -1}, {1, -1}}) {
    if (SameItem(*plane, {col, row}, step) && SameItem(*plane, {col, row}, step + step)) return true;
  }
  return false;
}

bool Match3Sim::Square(int row, int col) const {
  const Coords c{col, row};
  return SameItem(*plane, c, {-1, 0}) && SameItem(*plane, c, {0, -1}) && SameItem(*plane, c, {-1, -1});
}

bool Match3Sim::IsMatchable(int row, int col) const {
  return MatchFinder::IsMatchableTile(BasicCell(plane->board(row, col)));
}

// An upright three that one swap completes would bring a get-down item down too easily.
bool Match3Sim::CheckVerticalPairAtStart(int row, int col) const {
  const auto pairs = [&](Coords offset) {
    return SameItem(*plane, {col, row}, offset) && IsMatchable(row + offset.y, col + offset.x);
  };
  // A tile at row 5, column 2 is refused if row 4 above it matches, or if row 3 does and so does
  // row 4 in column 1 or 3, which could slide between them.
  return IsMatchable(row, col) && (pairs({0, -1}) || (pairs({0, -2}) && (pairs({-1, -1}) || pairs({1, -1}))));
}

void Match3Sim::ScatterRunes() {
  for (const auto& [runeId, count] : plane->randomRunes) {
    std::vector<Block*> stones;
    for (Cell& cell : plane->board) {
      const bool plainStone = cell.block.item.type == ItemType::ManaStone && cell.block.rune.type == RuneType::none;
      if (TakesBlocks(cell) && plainStone) stones.push_back(&cell.block);
    }
    // With 5 runes and 3 plain stones, 3 are placed and the rest dropped.
    for (int i = 0; i < count && !stones.empty(); ++i) {
      Block* chosen = GameControl::rand.Pick(stones);
      chosen->rune = RuneFactory::MakeRune(runeId);
      std::erase(stones, chosen);
    }
  }
}

}  // namespace fern
