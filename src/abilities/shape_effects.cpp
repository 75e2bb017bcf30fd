// Abilities whose pick works on a shape: a pair, a line, a block, or the tiles like it.

#include <algorithm>

#include "abilities/ability_effect.h"
#include "abilities/ability_use.h"
#include "abilities/board_reach.h"
#include "battle/directions.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

using Kind = AbilityTypeId;

// Takes the newest pick if the verdict allows it.
bool AcceptAndHighlight(AbilityUse& use, Verdict verdict) {
  // A false result means the pick was refused, and the callers return at once, before they have
  // removed or changed a tile.
  if (!use.Accept(verdict)) return false;
  use.Highlight(use.Newest());
  return true;
}

// The two neighbours of the cell in its row or its column, the lower first. Either may be off the window.
std::array<Coords, 2> Flanks(Coords c, bool inRow) {
  if (inRow) return {c + LEFT, c + RIGHT};
  return {c + DOWN, c + UP};
}

// Runs once for each tap. After the first tap, front and newest are the same cell, so the
// neighbour test is passed over. After the second, a first pick of (3, 4) in a row allows (2, 4)
// and (4, 4), while (5, 4) is refused.
void PickTwoAdjacent(AbilityUse& use) {
  const bool inRow = use.ability.typeId == Kind::pick_2_adjacent_in_row;
  const Coords first = use.Picks().front();
  const auto flanks = Flanks(first, inRow);
  Coords second = use.Newest();
  if (second != first && !Contains(flanks, second)) {
    return use.Refuse(inRow ? "AB_PICK_2_ADJACENT_ROW_NOT_ADJACENT" : "AB_PICK_2_ADJACENT_COLUMN_NOT_ADJACENT");
  }
  if (!AcceptAndHighlight(use, use.rules.ValidPick(second))) return;
  if (use.Picks().size() == 1) {
    // At an edge there is only one neighbour to choose.
    const bool hasLower = use.plane.InWindow(flanks[0]);
    // Equal answers mean there is a real choice, so the ability waits for the second tap. In a
    // window that starts at x = 0, a pick in that column has no left neighbour, and the right one
    // is taken unasked.
    if (hasLower == use.plane.InWindow(flanks[1])) return use.AwaitPick();
    second = hasLower ? flanks[0] : flanks[1];
    // The neighbour taken unasked has to pass the same rule as a tapped one. Both removals come
    // after this check, so a refusal leaves the first tile in place too.
    if (!use.Accept(use.rules.ValidPick(second))) return;
    use.Highlight(second);
  }
  use.AbilityRemoveFrom(first);
  use.AbilityRemoveFrom(second);
  use.DefaultAfterUse();
}

// After a first pick away from the edge: its neighbours in the row or column that the rule would take.
std::vector<Coords> SecondOfTwoAdjacent(const AbilityUse& use) {
  // Offers nothing before the first pick, nor once the pair is complete.
  if (use.Picks().size() != 1) return {};
  std::vector<Coords> partners;
  for (const Coords c : Flanks(use.Picks().front(), use.ability.typeId == Kind::pick_2_adjacent_in_row)) {
    if (use.plane.InWindow(c) && use.rules.ValidPick(c)) partners.push_back(c);
  }
  return partners;
}

// Only the middle cell is judged here. Its two flanks go to RemoveFromSide unchecked, even at an
// edge where one of them is off the window.
void PickThreeAdjacent(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!AcceptAndHighlight(use, use.rules.ValidPick(pick))) return;
  use.AbilityRemoveFrom(pick);
  for (const Coords c : Flanks(pick, use.ability.typeId == Kind::pick_3_adjacent_in_row)) use.RemoveFromSide(c);
  use.DefaultAfterUse();
}

// The centre has to be valid or the whole use is refused, but the cells around it are simply
// skipped when they are not. The loops include dx = 0, dy = 0, which removes the centre itself. A
// pick in the window's corner reaches 4 cells instead of 9.
void PickGiant(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!AcceptAndHighlight(use, use.rules.ValidPick(pick))) return;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const Coords c = pick + Coords{dx, dy};
      if (use.plane.InWindow(c) && use.rules.ValidPick(c)) use.AbilityRemoveFrom(c);
    }
  }
  use.DefaultAfterUse();
}

// These tiles go as in a match, but bring neither loot nor mana.
void PickAround(AbilityUse& use) {
  constexpr Coords AROUND[] = {{-1, 0}, {-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, -1}, {1, 1}};
  const Coords pick = use.Newest();
  if (!use.Accept(use.rules.ValidPick(pick))) return;
  // Read before the removal below, because the neighbours are compared with what the cell held
  // when it was tapped.
  const ItemId itemId = use.At(pick).block.item.id;
  use.game.RemoveFrom(pick.x, pick.y, true);
  for (const Coords step : AROUND) {
    const Coords c = pick + step;
    if (use.plane.InWindow(c) && use.At(c).block.item.id == itemId && use.At(c).underground != CellMaterialId::water) {
      use.game.RemoveFrom(c.x, c.y, false);
    }
  }
  use.DefaultAfterUse();
}

// The plain and the water kind look in four directions. match_2_vertical skips the steps with y ==
// 0, so LEFT and RIGHT drop out, and match_2_horizontal skips UP and DOWN. A partner holds the
// same item and passes the rule for this same kind.
std::vector<Coords> PartnersOf(const AbilityUse& use, Coords pick) {
  const Kind kind = use.ability.typeId;
  std::vector<Coords> partners;
  for (const Coords step : {RIGHT, LEFT, UP, DOWN}) {
    if (kind == (step.y == 0 ? Kind::match_2_vertical : Kind::match_2_horizontal)) continue;
    const Coords c = pick + step;
    if (use.plane.InWindow(c) && use.At(c).block.item.id == use.At(pick).block.item.id &&
        use.rules.ValidPick(c, kind)) {
      partners.push_back(c);
    }
  }
  return partners;
}

void MatchTwo(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!AcceptAndHighlight(use, use.rules.ValidPick(pick, use.ability.typeId))) return;
  // The partners are found while the picked tile is still in its cell, since PartnersOf compares
  // them with it. If several qualify, one is drawn at random.
  const std::vector<Coords> partners = PartnersOf(use, pick);
  if (partners.empty()) return use.Refuse("AB_MATCH_2_NOT_2");
  use.AbilityRemoveFrom(pick);
  use.AbilityRemoveFrom(GameControl::rand.Pick(partners));
  use.DefaultAfterUse();
}

// Works in two calls. The first takes the tapped tile and moves on to RandomSelect without closing
// the use; the second draws nPicks further tiles of the same item and closes it.
void PickExtra(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (use.ability.state == AbilityState::CoordsSelected) {
    if (!use.Accept(use.rules.ValidPick(pick, use.ability.typeId))) return;
    // Kept in the use because the second call needs the item after its tile has been removed.
    use.itemId = use.At(pick).block.item.id;
    use.AbilityRemoveFrom(pick);
    use.ability.state = AbilityState::RandomSelect;
    return;
  }
  std::vector<Coords> others = CellsHolding(use.plane, use.itemId);
  // The tapped cell has had its removal already and must not be drawn a second time.
  std::erase(others, pick);
  DrawCells(others, use.ability.nPicks, [&use](Coords c) { use.AbilityRemoveFrom(c); });
  use.DefaultAfterUse();
}

void ChangeStonesColor(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!AcceptAndHighlight(use, use.rules.ValidChangeColorPick(pick, use.OwnColor()))) return;
  // The colour and the list of stones are both settled before the first change. The tapped stone
  // is recoloured along with the rest, so reading its colour later would give the new one.
  const ColorId picked = use.At(pick).block.item.colorId;
  const std::vector<Coords> stones =
      CellsWhere(use.plane, [&](Coords c) { return use.At(c).block.item.colorId == picked && use.rules.ValidPick(c); });
  for (const Coords c : stones) use.game.ChangeColor(c.x, c.y, use.OwnColor());
  use.Redraw(stones);
  use.DefaultAfterUse();
}

void InfuseLine(AbilityUse& use) {
  const Coords pick = use.Newest();
  if (!AcceptAndHighlight(use, use.rules.ValidInfusePick(pick))) return;
  // Any kind other than infuse_line_h gets a diagonal, which here means infuse_line_d.
  const RuneType line = use.ability.typeId == Kind::infuse_line_h ? RuneType::LineH : DrawDiagonal();
  use.At(pick).block.rune = RuneFactory::MakeRune(line);
  use.DefaultAfterUse();
}

// The tap only chooses the row. The line starts from the first cell in it that passes ValidPick,
// which need not be the tapped one, and the use is refused when no cell passes.
void SweepRow(AbilityUse& use) {
  const std::vector<Coords> row = use.game.LineCells(use.Newest(), RuneType::LineH);
  const Coords* start = FindIf(row, [&use](Coords c) { return use.rules.ValidPick(c).accepted; });
  if (!start) return use.Refuse("AB_SWEEP_ROW_NOT_VALID");
  use.Highlight(use.Newest());
  // RemoveLine is handed a cell and no direction, so the rune for a horizontal line is put on that
  // cell first.
  use.At(*start).block.rune = RuneFactory::MakeRune(RuneType::LineH);
  use.game.RemoveLine(*start, VanishMode::ability);
  use.DefaultAfterUse();
}

// Unlike SweepRow, this sets off no line rune: each cell that qualifies is removed by itself, and
// the others in the line stay.
void SweepStones(AbilityUse& use) {
  const bool inRow = use.ability.typeId == Kind::sweep_stones_row;
  std::vector<Coords> stones = use.game.LineCells(use.Newest(), inRow ? RuneType::LineH : RuneType::LineV);
  // The cells are judged as pick_stone, not as the sweeping kind itself, so that rule decides what
  // counts as a stone here.
  std::erase_if(stones, [&use](Coords c) { return !use.rules.ValidPick(c, Kind::pick_stone); });
  if (stones.empty()) return use.Refuse(inRow ? "AB_SWEEP_ROW_NOT_VALID" : "AB_SWEEP_STONES_COLUMN_NOT_VALID");
  for (const Coords c : stones) use.AbilityRemoveFrom(c);
  use.DefaultAfterUse();
}

}  // namespace

// Gives nothing for a kind that does not belong to this group. Only the pairs set `next`, because
// they are the ones here that may ask for a second tap.
std::optional<AbilityEffect> ShapeEffectOf(AbilityTypeId kind) {
  using enum AbilityTypeId;
  switch (kind) {
    case pick_2_adjacent_in_row:
    case pick_2_adjacent_in_column: {
      AbilityEffect effect = AbilityEffect::OnPick(PickTwoAdjacent);
      effect.next = SecondOfTwoAdjacent;
      return effect;
    }
    case pick_3_adjacent_in_row:
    case pick_3_adjacent_in_column: return AbilityEffect::OnPick(PickThreeAdjacent);
    case pick_giant: return AbilityEffect::OnPick(PickGiant);
    case pick_around: return AbilityEffect::OnPick(PickAround);
    case match_2:
    case match_2_horizontal:
    case match_2_vertical:
    case match_2_water: return AbilityEffect::OnPick(MatchTwo);
    case pick_extra_1: return AbilityEffect::OnPick(PickExtra);
    case change_stones_color: return AbilityEffect::OnPick(ChangeStonesColor);
    case infuse_line_h:
    case infuse_line_d: return AbilityEffect::OnPick(InfuseLine);
    case sweep_row: return AbilityEffect::OnPick(SweepRow);
    case sweep_stones_row:
    case sweep_stones_column: return AbilityEffect::OnPick(SweepStones);
    default: return std::nullopt;
  }
}

}  // namespace fern
