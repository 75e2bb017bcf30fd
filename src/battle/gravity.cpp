/*
 * Plans how blocks move into empty cells and carries the plans out. PlanFalls and CommitFalls
 * handle straight drops within a column; PlanSideFalls and CommitSideFalls let a block slip in
 * from a neighbouring column where nothing can drop from above. Planning changes only the blocks'
 * `ifLine`. A plan holds bare coordinates, so it has to be committed before anything else moves
 * blocks.
 */
#include "battle/gravity.h"

#include <algorithm>
#include <optional>

#include "battle/directions.h"
#include "battle/game.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

bool StopsFalls(const Cell& cell) { return cell.HoldsBlockInPlace() || cell.bug; }

bool IsGap(const Cell& cell) {
  // An empty Sink or Sticky cell is a gap too: it lets nothing through, yet can take a block.
  return cell.block.IsEmpty() && cell.type != CellType::Unmoving && cell.type != CellType::Spring;
}

// Rows count from the window's bottom here too, and go on above its top.
bool IsOnBoard(const Plane& plane, Coords c) { return plane.row0 + c.y < plane.totalRows; }

bool CanDrop(const Plane& plane, Coords c) {
  // The board check comes first because AboveStretch may return the row just past the top.
  return IsOnBoard(plane, c) && !StopsFalls(plane.At(c)) && !plane.At(c).block.IsEmpty();
}

// The first cell above the empty stretch that begins at the hole.
Coords AboveStretch(const Plane& plane, Coords hole) {
  Coords c = hole + UP;
  while (IsOnBoard(plane, c) && !StopsFalls(plane.At(c)) && plane.At(c).block.IsEmpty()) ++c.y;
  return c;
}

// Marks the unbroken run of blocks from `c` up as having moved along the column, and returns its length.
int MarkRun(Plane& plane, Coords c) {
  int length = 0;
  // Stops at the first gap or obstacle, so blocks above a second gap wait for a later plan.
  for (; CanDrop(plane, c); ++c.y, ++length) plane.At(c).block.rune.ifLine = RuneType::LineV;
  return length;
}

bool IsHole(const Game& game, Coords c) {
  const Plane& plane = *game.plane;
  if (!IsGap(plane.At(c))) return false;
  // Only the bottom of an empty stretch is a hole: with rows 2 to 4 empty over a block in row 1,
  // that is row 2. A Sink qualifies whatever lies below it.
  const bool lowest = c.y == 0 || plane.At(c).type == CellType::Sink || !IsGap(plane.At(c + DOWN));
  return lowest && game.SomethingOverCanFall(c.x, c.y);
}

bool IsSideHole(const Game& game, Coords c) {
  const Plane& plane = *game.plane;
  if (!IsGap(plane.At(c)) || c.y == plane.rows - 1 || StopsFalls(plane.At(c + UP))) return false;
  // Unlike in IsHole, a cell right above an empty Sink qualifies as well.
  const bool lowest = c.y == 0 || plane.At(c).type == CellType::Sink || !IsGap(plane.At(c + DOWN)) ||
                      plane.At(c + DOWN).type == CellType::Sink;
  return lowest && (game.SomethingCanFallDiagonally(c.x, c.y, -1) || game.SomethingCanFallDiagonally(c.x, c.y, 1));
}

// The highest loose block beside a stretch, from its top row down to the row above its hole.
std::optional<Coords> FindSource(const Plane& plane, int col, int top, int holeRow,
                                 const std::vector<MovingBlock>& chosen) {
  if (col < 0 || col >= plane.cols) return std::nullopt;
  for (Coords c{col, top}; c.y > holeRow; --c.y) {
    const Cell& cell = plane.At(c);
    // Such a cell is passed over, not treated as a barrier, so a loose block further down can
    // still be found.
    if (cell.block.IsEmpty() || cell.type == CellType::Sticky || cell.bug) continue;
    // A block that another slide has already taken must not be moved twice.
    if (!FindIf(chosen, [c](const MovingBlock& slide) { return slide.start == c; })) return c;
  }
  return std::nullopt;
}

std::optional<Coords> LowerOf(std::optional<Coords> left, std::optional<Coords> right) {
  // With one side missing the other wins, and with both missing the result is empty. A random
  // number is drawn only for a tie.
  if (!left || !right) return left ? left : right;
  if (left->y != right->y) return left->y < right->y ? left : right;
  return GameControl::GetRandom(2) == 0 ? left : right;
}

}  // namespace

bool Game::SomethingOverCanFall(int col, int row) const { return CanDrop(*plane, AboveStretch(*plane, {col, row})); }

bool Game::SomethingCanFallDiagonally(int col, int row, int direction) const {
  const Coords from{col + direction, row + 1};
  // A vanishing block is still in its cell but must not slide away.
  return from.x >= 0 && from.x < plane->cols && CanDrop(*plane, from) && !Contains(qVanishing, from);
}

namespace Gravity {

std::vector<Fall> PlanFalls(Game& game) {
  std::vector<Fall> falls;
  for (Coords c : game.plane->Window()) {
    // One fall per column and plan, because a fall shifts all the blocks above its hole and would
    // upset a second one.
    if (!IsHole(game, c) || FindIf(falls, [c](const Fall& fall) { return fall.hole.x == c.x; })) continue;
    const Coords run = AboveStretch(*game.plane, c);
    // With rows 2 to 4 empty and blocks in rows 5 to 7, the hole is row 2, `nHoles` is 3 and
    // `nBlocks` is 3.
    falls.push_back({.hole = c, .nHoles = run.y - c.y, .nBlocks = MarkRun(*game.plane, run)});
  }
  return falls;
}

void CommitFalls(Plane& plane, std::vector<Fall> falls) {
  // In the order in which they land, which is the order of the draws for their refills.
  std::ranges::stable_sort(falls, {}, &Fall::nHoles);
  for (const auto& [hole, nHoles, nBlocks] : falls) {
    // Goes upwards so that each block is read before its cell is overwritten. In the example
    // above, rows 5 to 7 move to rows 2 to 4.
    for (int k = 0; k < nBlocks; ++k)
      plane.At(hole + Coords{0, k}).block = plane.At(hole + Coords{0, k + nHoles}).block;
    for (int k = nBlocks + nHoles - 1; k >= nBlocks; --k) {
      const Coords left = hole + Coords{0, k};
      // The cells left behind, here rows 7 down to 5, become empty inside the window and get a
      // random new block above it, which keeps up the supply.
      plane.At(left).block = plane.InWindow(left) ? Block() : Block(GameControl::rand.Pick(plane.itemIds));
    }
  }
}

std::vector<MovingBlock> PlanSideFalls(Game& game) {
  Plane& plane = *game.plane;
  std::vector<MovingBlock> slides;
  std::vector<Coords> served;
  for (Coords c : plane.Window()) {
    if (!IsSideHole(game, c)) continue;
    const Coords above = AboveStretch(plane, c);
    // Each stretch gets at most one slide, and none if a block can drop straight into it. MarkRun
    // both tests for that and marks the blocks.
    if (!AddOnce(served, above) || MarkRun(plane, above) > 0) continue;
    const auto left = FindSource(plane, c.x - 1, above.y - 1, c.y, slides);
    const auto right = FindSource(plane, c.x + 1, above.y - 1, c.y, slides);
    // The block lands one row below its source, not in the hole itself: from row 5 it goes to row
    // 4 of this column.
    if (const auto source = LowerOf(left, right)) slides.push_back({*source, {c.x, source->y - 1}});
  }
  return slides;
}

void CommitSideFalls(Plane& plane, const std::vector<MovingBlock>& slides) {
  for (const MovingBlock& slide : slides) {
    // Sources hold blocks and goals are empty, so no slide overwrites another's source.
    plane.At(slide.end).block = plane.At(slide.start).block;
    plane.At(slide.start).block.Clean();
  }
}

}  // namespace Gravity
}  // namespace fern
