/*
 * Plays the board's joint motions as sequences that shift or squash cell views tick by tick and
 * never change the model. Exchanges, falls and flows leave their cells displaced at the end, and
 * BoardRenderer::Rest clears that once the model has caught up. Nudges differ: leaning_ records
 * the cells they displace, and StopNudging puts these back. Scrolling moves go_board as a whole
 * and leaves the cells alone.
 */
#include <algorithm>

#include "screens/battle/board_renderer.h"

namespace fern {
namespace {

// Speeds are in cells a second.
constexpr float INVALID_MOVE_SPEED = 1.2f;
// Time multiplied by speed gives the farthest lean: 1.2 / 7.2 is a sixth of the way to the
// neighbour for a refused move, and 0.32 * 0.78125 is a quarter for a hint.
constexpr float INVALID_MOVE_TIME = 1 / 7.2f;
constexpr float HINTING_BLOCK_SPEED = 0.32f;
constexpr float HINT_PASS_TIME = 0.78125f;
constexpr int HINT_MOVES = 2;
constexpr float DIAGONALLY_FALLING_BLOCK_SPEED = 7.5f;
constexpr float GRAVITY = 0.868f;  // Cells a tick, gained in each second of a fall.
constexpr float BOUNCING_TIME = 0.12f;
constexpr float TIME_WAIT_SCROLL = 1.6f;
constexpr float SCROLL_PER_TICK = 6;  // In the screen's units.

Vec2 Span(Coords from, Coords to) { return {to.x - from.x, to.y - from.y}; }

// The share of its full height that a landing block has. It shrinks from 1 to about 0.9 in the
// first half of the bounce, then grows from 0.88 to 0.96 in the second; the caller sets the final
// 1 itself.
float BounceHeight(float seconds) {
  return seconds < BOUNCING_TIME / 2 ? 1 - seconds / 0.6f : (seconds / 0.6f + 1) * 0.8f;
}

// One layer still lets an item lean, unless it is dried mud; two layers of anything hold it.
bool IsHeldFast(const Cell& cell) {
  return cell.layers > 1 || (cell.layers == 1 && cell.material == CellMaterialId::dried_mud);
}

}  // namespace

Sequence BoardRenderer::Exchange(PossibleMove move, float cellsPerSecond) {
  // Has to come first: it resets the cells that lean, and these may be the very two that are about
  // to move.
  StopNudging();
  const Vec2 span = Span(move.c0, move.c1);
  At(move.c0).Tap(CellRenderer::HINTED);
  At(move.c1).Tap();
  for (float t : Ramp(span.Length() / cellsPerSecond)) {
    At(move.c0).ShiftItem(span * t);
    At(move.c1).ShiftItem(span * -t);
    co_await NextTick();
  }
}

void BoardRenderer::ShakeInvalidMove(PossibleMove move) {
  StopNudging();
  std::vector<MovingBlock> leaning = {{move.c0, move.c1}, {move.c1, move.c0}};
  // A held item does not lean while its partner still may. If both are held, the nudge runs its
  // time with nothing moving.
  std::erase_if(leaning, [this](const MovingBlock& block) { return IsHeldFast(At(block.start).Model()); });
  nudging_ = Start(Nudge(leaning, INVALID_MOVE_TIME, INVALID_MOVE_SPEED, 1), WhenHidden::Pause);
}

void BoardRenderer::Hint(PossibleMove move) {
  StopNudging();
  const std::vector<MovingBlock> leaning = {{move.c0, move.c1}, {move.c1, move.c0}};
  nudging_ = Start(Nudge(leaning, HINT_PASS_TIME, HINTING_BLOCK_SPEED, HINT_MOVES), WhenHidden::Pause);
}

Sequence BoardRenderer::Nudge(std::vector<MovingBlock> leaning, float seconds, float cellsPerSecond, int times) {
  // Kept in a member so that StopNudging can put these cells back when the nudge is cut short.
  leaning_ = leaning;
  for (const MovingBlock& block : leaning) At(block.start).Tap();
  for (int pass = 0; pass < times; ++pass) {
    for (float t : Ramp(seconds)) {
      // Measured from the cell's own place, so each pass starts again near zero instead of adding
      // to the last.
      const float reach = t * seconds * cellsPerSecond;
      for (const MovingBlock& block : leaning) At(block.start).ShiftItem(Span(block.start, block.end) * reach);
      co_await NextTick();
    }
  }
  StopNudging();
}

void BoardRenderer::StopNudging() {
  // The list is emptied before the cells are reset. A second call therefore finds nothing, and
  // does not disturb cells that have begun another motion since.
  for (const MovingBlock& block : std::exchange(leaning_, {})) At(block.start).ResetCell();
  nudging_.Stop();
}

Sequence BoardRenderer::MakeThingsFall(Fall fall) {
  std::vector<CellRenderer*> run;
  run.reserve(fall.nBlocks);
  // The blocks above the gap, lowest first. With the hole at (2, 1), two holes and three blocks,
  // these are (2, 3), (2, 4) and (2, 5), and each falls two cells.
  for (int k = 0; k < fall.nBlocks; ++k) run.push_back(&At(fall.hole + Coords{0, fall.nHoles + k}));

  const auto depth = static_cast<float>(fall.nHoles);
  for (float seconds = TICK_SECONDS, fallen = 0; fallen < depth; seconds += TICK_SECONDS) {
    // The step grows with the time fallen: after half a second it is 0.434 cells a tick. The cap
    // makes the run land exactly on its depth instead of overshooting.
    fallen = std::min(depth, fallen + seconds * GRAVITY);
    for (CellRenderer* cell : run) cell->ShiftItem({0, -fallen});
    co_await NextTick();
  }
  for (float t : Ramp(BOUNCING_TIME)) {
    for (CellRenderer* cell : run) cell->Squash(t < 1 ? BounceHeight(t * BOUNCING_TIME) : 1);
    // The last step does not wait, so the sequence ends in the same tick that restores the full
    // height.
    if (t < 1) co_await NextTick();
  }
}

Sequence BoardRenderer::FallFromSide(MovingBlock slide) {
  for (float t : Ramp(1 / DIAGONALLY_FALLING_BLOCK_SPEED)) {
    At(slide.start).ShiftItem(Span(slide.start, slide.end) * t);
    co_await NextTick();
  }
}

Sequence BoardRenderer::Flow(std::vector<MovingBlock> steps) {
  for (float t : Ramp(1 / MOVING_BLOCK_SPEED)) {
    for (const MovingBlock& step : steps) At(step.start).ShiftCargo(Span(step.start, step.end) * t);
    co_await NextTick();
  }
  // Started and not awaited, so whoever waits for Flow is released now. AppearAtSources needs
  // that, since it waits for the step to be committed.
  Start(AppearAtSources(steps), WhenHidden::Pause);
}

// The step is committed in the next tick, and only then is there anything to show.
Sequence BoardRenderer::AppearAtSources(std::vector<MovingBlock> steps) {
  co_await NextTick();
  for (const MovingBlock& step : steps) {
    if (At(step.start).Model().refill == CellRefill::Random) At(step.start).Appear();
  }
}

Sequence BoardRenderer::ScrollFromBottom() {
  co_await Wait(TIME_WAIT_SCROLL);
  co_await ScrollTo(game_->plane->row0);
}

// Moves down by one row less than the window, so one row stays in view. With row0 at 14 and 8 rows
// the goal is 7, and row 14 goes from the bottom of the window to its top.
Sequence BoardRenderer::ScrollPlane() { return ScrollTo(game_->plane->row0 - (game_->plane->rows - 1)); }

Sequence BoardRenderer::ScrollTo(int row0) {
  const Vec2 goal{0, -row0 * CELL};
  while (go_board->position != goal) {
    // go_board lies inside the scaled window, so the step is divided by that scale. The scroll
    // then covers 6 screen units a tick whatever the cell size.
    go_board->position = Towards(go_board->position, goal, SCROLL_PER_TICK * CELL / cellSize_);
    co_await NextTick();
  }
}

}  // namespace fern
