/*
 * Keeps track of which side holds which cells, in two ways that share player1Items and
 * player2Items. Expand marks the underground, and CountExpandedCells tallies those marks afresh.
 * SetAlignment instead adjusts the counts as cells change owner, so a recount would discard its
 * tallies.
 */
#include "battle/game.h"

namespace fern {

bool Game::IsCaptured(const Cell& cell) const {
  // Has to come first: without a second side p2ExpandCellType is `none`, and bare cells would pass
  // as captured.
  if (cell.underground == CellMaterialId::none) return false;
  return cell.underground == activeTask->p1ExpandCellType || cell.underground == activeTask->p2ExpandCellType;
}

// With no second side, whose material is then `none`, that is every bare cell. In a race for tiles it is no cell.
bool Game::IsExpandible(const Cell& cell) const {
  const bool open = cell.material == activeTask->p1ExpandCellType || cell.material == activeTask->p2ExpandCellType;
  return open && cell.underground == CellMaterialId::none;
}

void Game::Expand(int col, int row) {
  // Leaves the counts alone; they follow at the next CountExpandedCells.
  plane->At({col, row}).underground = UserMoves() ? activeTask->p1ExpandCellType : activeTask->p2ExpandCellType;
}

void Game::CountExpandedCells() {
  activeTask->player1Items = 0;
  activeTask->player2Items = 0;
  for (Coords c : plane->Window()) {
    const CellMaterialId underground = plane->At(c).underground;
    if (underground == activeTask->p1ExpandCellType) {
      ++activeTask->player1Items;
    } else if (underground == activeTask->p2ExpandCellType) {
      ++activeTask->player2Items;
    }
  }
}

void Game::SetAlignment(int col, int row) {
  Faction& owner = plane->At({col, row}).alignment;
  const Faction claimant = UserMoves() ? Faction::Player : Faction::Enemy;
  // Neutral cells cannot be claimed, and claiming an own cell again must not count it twice.
  if (owner == claimant || owner == Faction::Neutral) return;
  // The cell belongs to the other side here. If the user takes it at 3 against 5, the counts
  // become 4 and 4.
  if (owner != Faction::None) --(UserMoves() ? activeTask->player2Items : activeTask->player1Items);
  ++(UserMoves() ? activeTask->player1Items : activeTask->player2Items);
  owner = claimant;
}

}  // namespace fern
