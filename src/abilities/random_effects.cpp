// Abilities that need no tap: they draw their cells from those that qualify.

#include "abilities/ability_effect.h"
#include "abilities/ability_use.h"
#include "abilities/board_reach.h"

namespace fern {
namespace {

// Removes nPicks drawn cells and closes the use. DefaultAfterUse runs even if the list is empty,
// so a caller that wants another ending for that case has to return before it gets here.
void TakeSome(AbilityUse& use, const std::vector<Coords>& candidates) {
  DrawCells(candidates, use.ability.nPicks, [&use](Coords c) { use.AbilityRemoveFrom(c); });
  use.DefaultAfterUse();
}

// The drawn cells come back from DrawCells, and only those are redrawn, after the change has been
// made to each.
void ChangeSome(AbilityUse& use, const std::vector<Coords>& candidates, const std::function<void(Coords)>& change) {
  use.Redraw(DrawCells(candidates, use.ability.number, change));
  use.DefaultAfterUse();
}

// A token 2 wide and 1 high at (3, 4) offers the cells (3, 4) and (4, 4). InWindow is asked first,
// so At is not called for the part of a token that lies off the window.
void DigToken(AbilityUse& use) {
  std::vector<Coords> covered;
  for (const BuriedToken& token : use.plane.buriedTokens) {
    for (int y = token.y; y < token.y + token.height; ++y) {
      for (int x = token.x; x < token.x + token.width; ++x) {
        if (use.plane.InWindow({x, y}) && use.At({x, y}).material != CellMaterialId::none) covered.push_back({x, y});
      }
    }
  }
  TakeSome(use, covered);
}

// With no bright stone to bring down, the use ends through EndUnpaid and nothing is drawn.
void LowerSpheres(AbilityUse& use) {
  const std::vector<Coords> supports = use.rules.CellsUnderSpheres();
  if (supports.empty()) return use.EndUnpaid();
  TakeSome(use, supports);
}

void PickRandom(AbilityUse& use) {
  TakeSome(use, CellsWhere(use.plane, [&use](Coords c) { return use.rules.ValidPick(c).accepted; }));
}

void PickStone(AbilityUse& use) {
  const auto isOwnStone = [&use](Coords c) {
    return use.At(c).block.item.colorId == use.OwnColor() && !use.At(c).IsOpenWater();
  };
  TakeSome(use, CellsWhere(use.plane, isOwnStone));
}

// Cells without a colour are left out as well as those already in the player's own, so each change
// is a visible one.
void ChangeColorRandom(AbilityUse& use) {
  const auto hasOtherColor = [&use](Coords c) {
    const ColorId color = use.At(c).block.item.colorId;
    return color != ColorId::none && color != use.OwnColor();
  };
  ChangeSome(use, CellsWhere(use.plane, hasOtherColor),
             [&use](Coords c) { use.game.ChangeColor(c.x, c.y, use.OwnColor()); });
}

void Transmutate(AbilityUse& use) {
  ChangeSome(use, PlainStones(use.plane, use.OwnColor()), [&use](Coords c) { use.game.ChangeItem(c.x, c.y); });
}

// The last line is also the fallback: random_line_h, which is not named here, gets LineH.
RuneType LineFor(AbilityTypeId kind) {
  if (kind == AbilityTypeId::create_rune_d) return DrawDiagonal();
  return kind == AbilityTypeId::create_rune_v ? RuneType::LineV : RuneType::LineH;
}

void CreateRunes(AbilityUse& use) {
  const std::vector<Coords> stones = PlainStones(use.plane, use.OwnColor());
  if (stones.empty()) return use.EndUnpaid();
  // LineFor runs once for each drawn stone, so create_rune_d calls DrawDiagonal anew for each one.
  DrawCells(stones, use.ability.number,
            [&use](Coords c) { use.At(c).block.rune = RuneFactory::MakeRune(LineFor(use.ability.typeId)); });
  use.DefaultAfterUse();
}

// The first step takes the place of the tap: it moves the ability straight to RandomSelect, and
// `proceed` does the work.
AbilityEffect AtRandom(AbilityEffect::Step proceed) {
  return {[](AbilityUse& use) { use.ability.state = AbilityState::RandomSelect; }, proceed};
}

}  // namespace

std::optional<AbilityEffect> RandomEffectOf(AbilityTypeId kind) {
  using enum AbilityTypeId;
  switch (kind) {
    case dig_token: return AtRandom(DigToken);
    case lower_spheres: return AtRandom(LowerSpheres);
    case pick_random: return AtRandom(PickRandom);
    case pick_stone: return AtRandom(PickStone);
    case change_color_random: return AtRandom(ChangeColorRandom);
    case transmutate: return AtRandom(Transmutate);
    case random_line_h:
    case create_rune_v:
    case create_rune_d: return AtRandom(CreateRunes);
    default: return std::nullopt;
  }
}

}  // namespace fern
