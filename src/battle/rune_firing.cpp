/*
 * Fires runes and works out what they sweep away. GobbleRune sends a line to RemoveLine and a
 * grab-all to GrabAll, and both remove cells through RemoveFrom, which may fire further runes and
 * so come back here. The chain ends because a rune is wiped from its cell before its sweep begins.
 */
#include <algorithm>

#include "battle/game.h"

namespace fern {

bool Game::IsLine(RuneType type) {
  using enum RuneType;
  return type == LineH || type == LineV || type == LineDU || type == LineUD || type == LineCross;
}

// The id changes along with the type so that the two agree. A cross has no counterpart and stays
// as it is.
Rune& Game::ChangeLine(Rune& line) {
  const auto turnInto = [&line](RuneType type) {
    line.type = type;
    line.id = RuneFactory::MakeRune(type).id;
  };
  switch (line.type) {
    case RuneType::LineH: turnInto(RuneType::LineV); break;
    case RuneType::LineV: turnInto(RuneType::LineH); break;
    case RuneType::LineDU: turnInto(RuneType::LineUD); break;
    case RuneType::LineUD: turnInto(RuneType::LineDU); break;
    default: break;
  }
  return line;
}

// Lines and grab-alls are read again from the cell, so the rune must still lie there when this is
// called. Perkup and poison runes belong to one side and do nothing when the other side sets them
// off.
void Game::GobbleRune(Rune rune, Coords c) {
  if (IsLine(rune)) {
    RemoveLine(c);
  } else if (rune.type == RuneType::GrabAll) {
    GrabAll(c);
  } else if (rune.type == RuneType::mana_gain) {
    AddMana(static_cast<float>(TeamOf(activePlayer).GobbleManaRune()));
  } else if (rune.type == RuneType::perkup) {
    if (rune.id == (UserMoves() ? RuneId::perkup : RuneId::p2perkup)) TeamOf(activePlayer).GobblePerkupRune();
  } else if (rune.type == RuneType::poison) {
    if (UserMoves() && rune.id == RuneId::poison) Poison(EffectId::poison, rune.value);
    if (!UserMoves() && rune.id == RuneId::p2poison) Poison(EffectId::poisonp2, rune.value);
  }
}

std::vector<Coords> Game::LineCells(Coords c, RuneType type) const {
  std::vector<Coords> cells;
  if (type == RuneType::LineH || type == RuneType::LineCross) {
    for (int x = 0; x < plane->cols; ++x) cells.push_back({x, c.y});
  }
  if (type == RuneType::LineV || type == RuneType::LineCross) {
    for (int y = 0; y < plane->rows; ++y) {
      // The row has already added the centre of a cross, so the column skips it and no cell is
      // swept twice.
      if (type == RuneType::LineV || y != c.y) cells.push_back({c.x, y});
    }
  }
  if (type == RuneType::LineDU || type == RuneType::LineUD) {
    const int rise = type == RuneType::LineDU ? 1 : -1;
    cells.push_back(c);
    // From (2, 3) the first step of LineDU adds (1, 2) and (3, 4), that of LineUD (1, 4) and (3,
    // 2). Cells of the window lie less than `cols` columns apart, so the loop reaches both ends.
    for (int k = 1; k < plane->cols; ++k) {
      for (Coords step : {Coords{-k, -k * rise}, Coords{k, k * rise}}) {
        if (plane->InWindow(c + step)) cells.push_back(c + step);
      }
    }
  }
  return cells;
}

void Game::RemoveLine(Coords c, VanishMode vanishMode) {
  Rune& rune = plane->At(c).block.rune;
  const RuneType line = rune.type;
  if (!IsLine(line)) return;
  // Wiped before the sweep, which passes over this cell too and would otherwise fire the same line
  // again.
  rune = {};

  const std::vector<Coords> cells = LineCells(c, line);
  // One captured cell on the line is enough to capture the rest, and the test is made before the
  // sweep changes the cells.
  const bool expands = std::ranges::any_of(cells, [this](Coords at) { return IsCaptured(plane->At(at)); });
  for (Coords at : cells) {
    if (expands && IsExpandible(plane->At(at))) Expand(at.x, at.y);
  }
  int counted = 0;
  for (Coords at : cells) SweepCell(at, line, vanishMode, counted);
  if (UserMoves()) job->IncreaseScore(ActionType::Line, counted, 0);
  if (expands) CountExpandedCells();
}

void Game::SweepCell(Coords c, RuneType line, VanishMode vanishMode, int& counted) {
  Cell& cell = plane->At(c);
  const Item item = cell.block.item;
  const bool diagonal = line == RuneType::LineDU || line == RuneType::LineUD;
  if (cell.type == CellType::None || cell.block.IsEmpty() || IsTaken(c)) return;
  // Diagonal lines leave a swirl alone, while straight ones and crosses treat it like other items.
  if (diagonal && item.id == ItemId::Swirl) return;

  if (item.type == ItemType::MultiStep) return RemoveStep(c.x, c.y);
  if (item.type == ItemType::Unique) {
    // The layer takes the hit, and the unique item below it stays for a later one.
    if (cell.layers >= 1) return AddToqLayer(c);
    if (job->type == JobType::GetDown) return;
    if (!IsLeaving(c)) backpack.Put(item.id, 1);
  } else {
    // A matched block is the match's to count.
    if (cell.block.nMatch == 0) {
      // A parallel line would add nothing, so it fires across instead.
      if (cell.block.rune.type == line) ChangeLine(cell.block.rune);
      CheckAbilityManaGain(item.colorId, 1);
      ++counted;
    }
    if (item.type != ItemType::ManaStone) backpack.Put(item.id, 1);
  }
  RemoveFrom(c.x, c.y, false, vanishMode);
}

void Game::GrabAll(Coords c) {
  // Here the rune's own cell must be captured; a line needs just one captured cell along its way.
  const bool expands = IsCaptured(plane->At(c));
  // Copied because the loop may remove this very block while later cells are still compared with
  // it.
  const Item item = plane->At(c).block.item;
  plane->At(c).block.rune = {};

  int counted = 0;
  for (Coords at : plane->Window()) {
    const Cell& cell = plane->At(at);
    // Matched cells are left to RemoveMatched. IsTaken is asked at each cell because an earlier
    // removal may have set off a rune that carried this one away.
    if (cell.type == CellType::None || cell.block.nMatch != 0 || cell.block.item.id != item.id || IsTaken(at)) continue;
    if (expands && IsExpandible(cell)) Expand(at.x, at.y);
    RemoveFrom(at.x, at.y, false);
    ++counted;
  }
  if (counted > 0) CheckAbilityManaGain(item.colorId, counted);
  if (expands) CountExpandedCells();
  if (UserMoves()) job->IncreaseScore(ActionType::GrabAll, counted, 0);
}

}  // namespace fern
