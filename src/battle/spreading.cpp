/*
 * Spreads goo, mud and ice over the window by queueing cells, without changing them here.
 * AddMaterial starts Flow at a source, and Flow walks through covered neighbours until it can
 * queue a layer in `qGettingGoo` or `qGettingMud`. Ice takes no walk: it tries random cells and
 * goes to `qGettingIce`.
 */
#include "battle/directions.h"
#include "battle/game.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

constexpr int GOO_EXTENDS_CHANCE = 75;  // In percent. Otherwise it thickens.
constexpr int FREEZE_ATTEMPTS = 300;

}  // namespace

bool Game::CanBeAddedMaterial(const Cell& cell, CellMaterialId materialId) {
  if (cell.type == CellType::Sink || cell.type == CellType::Spring || cell.type == CellType::Unmoving) return false;
  return cell.material == CellMaterialId::none || cell.material == materialId;
}

// The cell itself is a candidate along with its four neighbours, so a source can thicken instead
// of spreading.
std::vector<Coords> Game::GetGooableCells(Coords c, CellMaterialId materialId) const {
  std::vector<Coords> cells;
  for (Coords step : {Coords{0, 0}, UP, RIGHT, DOWN, LEFT}) {
    if (plane->InWindow(c + step) && CanBeAddedMaterial(plane->At(c + step), materialId)) cells.push_back(c + step);
  }
  return cells;
}

bool Game::AddMaterial(Coords c, CellMaterialId materialId) {
  std::vector<Coords> entered;
  return Flow(c, materialId, entered);
}

// A random walk through the cells that the material covers already, entering each once, until it finds a bare one.
bool Game::Flow(Coords c, CellMaterialId materialId, std::vector<Coords>& entered) {
  const bool queued = (materialId == CellMaterialId::goo && Contains(qGettingGoo, c)) ||
                      (materialId == CellMaterialId::mud && Contains(qGettingMud, c));
  // The list of entered cells is shared by the whole recursion, so a dead end isn't searched twice
  // and the walk can't go round in circles.
  if (queued || !AddOnce(entered, c)) return false;

  const Cell& cell = plane->At(c);
  // A spring is passed through even when it has no layers, so the material comes out next to it.
  if (cell.type != CellType::Spring && cell.layers < 1) {
    if (cell.type == CellType::Unmoving) return false;
    QueueLayer(c, materialId);
    return true;
  }

  std::vector<Coords> candidates = GetGooableCells(c, materialId);
  while (!candidates.empty()) {
    const Coords next = GameControl::rand.Pick(candidates);
    const int layers = plane->At(next).layers;
    // With `maxLayers` 3, a candidate of one or two layers thickens on draws 75 to 99 and is
    // walked through otherwise; one with three layers can only be walked through.
    if (layers > 0 && layers < plane->maxLayers && GameControl::GetRandom(100) >= GOO_EXTENDS_CHANCE) {
      // If the cell was queued before, it stays a candidate. A later draw sends it to Flow, which
      // refuses it, and then it is dropped.
      if (QueueLayer(next, materialId)) return true;
    } else if (Flow(next, materialId, entered)) {
      return true;
    } else {
      std::erase(candidates, next);
    }
  }
  return false;
}

// False means that no layer was added: the cell was queued already, or the material is neither goo
// nor mud.
bool Game::QueueLayer(Coords c, CellMaterialId materialId) {
  if (materialId == CellMaterialId::goo) return AddOnce(qGettingGoo, c);
  return materialId == CellMaterialId::mud && AddOnce(qGettingMud, c);
}

// Any effect other than none brings ice. The first cell that is bare and Normal, or icy already,
// ends the search, even if it was in the queue before and so gains nothing. After 300 misses
// nothing freezes.
void Game::AddMaterialRandomCoords(PlaneEffectId peId) {
  if (peId == PlaneEffectId::none) return;
  for (int attempt = 0; attempt < FREEZE_ATTEMPTS; ++attempt) {
    const int x = GameControl::GetRandom(plane->cols);
    const int y = GameControl::GetRandom(plane->rows);
    const Cell& cell = plane->At({x, y});
    const bool bare = cell.material == CellMaterialId::none && cell.type == CellType::Normal;
    if (bare || cell.material == CellMaterialId::ice) {
      AddOnce(qGettingIce, {x, y});
      return;
    }
  }
}

}  // namespace fern
