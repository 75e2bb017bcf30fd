// Abilities that make tiles, rows or columns change places.

#include "abilities/ability_effect.h"
#include "abilities/ability_use.h"
#include "abilities/board_reach.h"

namespace fern {
namespace {

using Kind = AbilityTypeId;

// The rules get the whole list of picks, because the newest has to be compared with the first.
// Kinds that end in the default also pass their own kind, by which ValidTeleportPick tells a goo
// swap from a plain one.
Verdict ExchangeRule(const AbilityUse& use) {
  switch (use.ability.typeId) {
    case Kind::swap_water: return use.rules.ValidWaterTeleportPick(use.Picks());
    case Kind::SwapDown: return use.rules.ValidSwapDownPick(use.Picks());
    default: return use.rules.ValidTeleportPick(use.Picks(), use.ability.typeId);
  }
}

void ExchangeTiles(AbilityUse& use) {
  if (!use.Accept(ExchangeRule(use))) return;
  use.Highlight(use.Newest());
  if (use.Picks().size() < 2) return use.AwaitPick();
  use.TeleportBlocks({{use.Picks().front(), use.Newest()}});
}

// With only one kind of item to bring down, the lowest is the first pick.
void SpotGetDownItem(AbilityUse& use) {
  if (use.plane.getDownItemIds.size() == 1) {
    // CellsHolding lists the window from the bottom row up, so the front is the lowest cell. With
    // this pick in place, the player's next tap is already the second and ExchangeTiles can act on
    // it.
    const std::vector<Coords> cells = CellsHolding(use.plane, use.plane.getDownItemIds.front());
    if (!cells.empty()) use.ability.AddSelectedCoords(cells.front());
  }
  use.AwaitPick();
}

void MoveOneCell(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!use.Accept(use.rules.ValidMoveOneCell(pick, use.ability.typeId))) return;
  use.Highlight(pick);
  // Uses the same StepOf as ValidMoveOneCell, so the cell that was judged is the cell that is
  // moved to.
  use.TeleportBlocks({{pick, pick + PickRules::StepOf(use.ability.typeId)}});
}

// The cells of the line through `first`, each with the one at `offset` from it, where both are free to move.
std::vector<PossibleMove> PairsAlong(const AbilityUse& use, Coords first, RuneType line, Coords offset) {
  std::vector<PossibleMove> pairs;
  for (const Coords c : use.game.LineCells(first, line)) {
    // A pair is left out as a whole if either end is held fast, while the rest of the line still
    // moves. For rows 2 and 5 the offset is 3 up, so the cell at column 4 of row 2 is paired with
    // column 4 of row 5.
    if (use.rules.MovesWithItsLine(c) && use.rules.MovesWithItsLine(c + offset)) pairs.push_back({c, c + offset});
  }
  return pairs;
}

void ExchangeLines(AbilityUse& use) {
  if (use.Picks().size() < 2) return use.AwaitPick();
  const Kind kind = use.ability.typeId;
  const bool rows = kind == Kind::swap_rows || kind == Kind::swap_adjacent_rows;
  const Coords first = use.Picks().front();
  // Signed, from the first pick to the newest: row 5 and then row 2 gives -3, which makes the
  // offset point down.
  const int distance = rows ? use.Newest().y - first.y : use.Newest().x - first.x;
  // Two taps in the same line give a distance of 0 and are refused here too, so the test for 0
  // below matters only to the kinds that may reach further.
  if ((kind == Kind::swap_adjacent_rows || kind == Kind::swap_adjacent_columns) && std::abs(distance) != 1) {
    return use.Refuse(rows ? "AB_SWAP_ADJACENT_ROWS_NOT_ADJACENT" : "AB_SWAP_ADJACENT_COLUMNS_NOT_ADJACENT");
  }
  const std::vector<PossibleMove> pairs = rows ? PairsAlong(use, first, RuneType::LineH, {0, distance})
                                               : PairsAlong(use, first, RuneType::LineV, {distance, 0});
  // Nothing would move, so the picks are cleared and TeleportBlocks is never given an empty list.
  if (distance == 0 || pairs.empty()) return use.DeselectCoords();
  use.TeleportBlocks(pairs);
}

}  // namespace

std::optional<AbilityEffect> MoveEffectOf(AbilityTypeId kind) {
  using enum AbilityTypeId;
  switch (kind) {
    case swap:
    case swap_goo:
    case swap_water: return AbilityEffect::OnPick(ExchangeTiles);
    case SwapDown: return AbilityEffect{SpotGetDownItem, ExchangeTiles};
    case move_left:
    case move_right:
    case move_down: return AbilityEffect::OnPick(MoveOneCell);
    case swap_columns:
    case swap_adjacent_columns:
    case swap_rows:
    case swap_adjacent_rows: return AbilityEffect::OnPick(ExchangeLines);
    default: return std::nullopt;
  }
}

}  // namespace fern
