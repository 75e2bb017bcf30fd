/*
 * Completes a swap and works out the effect of special blocks that meet in it. FinishBlockSwap
 * exchanges the blocks and stores the move in lastSwap_, which CheckSpecialMatches reads, so the
 * swap has to be finished first. ActivateSwirl fills the swirl queue with the cells that share the
 * target's item.
 */
#include "battle/match3_sim.h"
#include "core/lists.h"

namespace fern {
namespace {

RuneType LineAlong(PossibleMove move) { return move.c0.y == move.c1.y ? RuneType::LineH : RuneType::LineV; }

}  // namespace

void Match3Sim::FinishBlockSwap(PossibleMove move) {
  Block& first = plane->At(move.c0).block;
  Block& second = plane->At(move.c1).block;
  first.rune.ifLine = second.rune.ifLine = LineAlong(move);
  std::swap(first, second);
  lastSwap_ = move;
  subState = SubState::CheckingSpecialMatches;
  boardMovesPending = true;
}

bool Match3Sim::CheckSpecialMatches() {
  Rune& first = plane->At(lastSwap_.c0).block.rune;
  Rune& second = plane->At(lastSwap_.c1).block.rune;
  // Both runes have to be combinable. On false, nothing on the board has changed.
  if (!IsCombinableRune(first.type) || !IsCombinableRune(second.type)) return false;

  if (IsLine(first)) first.ifLine = RuneType::none;
  if (IsLine(second)) second.ifLine = RuneType::none;
  // Two lines along the swap would clear the same cells.
  if (first.id == second.id && first.type == LineAlong(lastSwap_)) ChangeLine(second);
  RemoveFrom(lastSwap_.c0.x, lastSwap_.c0.y, false);
  RemoveFrom(lastSwap_.c1.x, lastSwap_.c1.y, false);
  return true;
}

void Match3Sim::ActivateSwirl(PossibleMove move) {
  // Copied rather than referenced, so both passes below look for the same item even if the cell
  // changes meanwhile.
  const ItemId target = plane->At(move.c0).block.item.id;
  qSwirl.push_back(move.c1);
  // A swirl on a swirl queues both cells and returns before any counting or scoring.
  if (target == ItemId::Swirl) return qSwirl.push_back(move.c0);

  int counted = 0;
  for (Coords c : plane->Window()) {
    const Cell& cell = plane->At(c);
    if (cell.block.item.id != target || Contains(qVanishing, c)) continue;
    if (cell.layers > 1) {
      AddToqLayer(c);
    } else {
      ++counted;
      // A line is counted but not queued here; the second pass hands it to RemoveLine.
      if (!IsLine(cell.block.rune)) qSwirl.push_back(c);
    }
  }
  // Runs after the count is complete, so nothing RemoveLine does can alter the score.
  for (Coords c : plane->Window()) {
    if (plane->At(c).block.item.id == target && plane->At(c).layers <= 1) RemoveLine(c);
  }
  if (UserMoves()) job->IncreaseScore(ActionType::GrabAll, counted, 0);
}

void Match3Sim::ClearFlags() {
  for (Coords c : plane->Window()) plane->At(c).block.rune.ifLine = RuneType::none;
}

}  // namespace fern
