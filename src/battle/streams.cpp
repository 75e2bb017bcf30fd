/*
 * Shifts blocks along the directions set on their cells, in two phases. Plan counts down resting
 * cells and lists the steps of the others, and Commit applies that list to the plane. No block
 * changes cell before Commit.
 */
#include "battle/streams.h"

#include "battle/directions.h"
#include "battle/plane.h"
#include "meta/game_control.h"

namespace fern::Streams {
namespace {

void Carry(const Cell& from, Cell& to) {
  to.block = from.block;
  // A sink takes the block but keeps its own material, layers and type.
  if (to.type == CellType::Sink) return;
  to.material = from.material;
  to.layers = from.layers;
  to.type = from.type;
}

void Refill(Cell& source, const Plane& plane) {
  source.block = Block(GameControl::rand.Pick(plane.itemIds));
  source.block.rune.ifLine = GameControl::GetRandom(2) == 1 ? RuneType::LineV : RuneType::LineH;
  CellFactory::SetMaterial(source, CellMaterialId::none, 0);
}

}  // namespace

std::vector<MovingBlock> Plan(Plane& plane) {
  std::vector<MovingBlock> steps;
  for (Coords c : plane.Window()) {
    Cell& cell = plane.At(c);
    if (cell.movement == Direction::None) continue;
    // With turnsToMove at 2, a cell that has moved rests for two calls (2 to 1, 1 to 0) and moves
    // again on the third.
    if (cell.inTurn > 0) {
      --cell.inTurn;
    } else if (const auto step = StepOf(cell.movement)) {
      cell.block.rune.ifLine = step->x != 0 ? RuneType::LineH : RuneType::LineV;
      cell.inTurn = cell.turnsToMove;
      steps.push_back({c, c + *step});
    }
  }
  return steps;
}

void Commit(Plane& plane, const std::vector<MovingBlock>& steps) {
  // Steps read from a copy because they can chain: with A to B and B to C, writing B first would
  // lose the block that C is due.
  const Grid<Cell> before = plane.CloneCells();
  for (const MovingBlock& step : steps) {
    // A block whose step ends outside the window is carried nowhere.
    if (plane.InWindow(step.end)) Carry(before[step.start], plane.At(step.end));
    if (before[step.start].refill == CellRefill::Random) Refill(plane.At(step.start), plane);
  }
}

}  // namespace fern::Streams
