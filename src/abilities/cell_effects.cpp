// Abilities that hit, paint, crack or take each cell that the player picks.

#include "abilities/ability_effect.h"
#include "abilities/ability_use.h"
#include "abilities/board_reach.h"
#include "core/lists.h"

namespace fern {
namespace {

using CellAction = void (*)(AbilityUse&, Coords);
enum class Mark { Highlight, None };

// Gathers the ability's number of picks, and then acts on each in turn.
void GatherThen(AbilityUse& use, Verdict verdict, Mark mark, CellAction act) {
  // A refused pick stops here, before it is highlighted or counted.
  if (!use.Accept(verdict)) return;
  if (mark == Mark::Highlight) use.Highlight(use.Newest());
  // With two picks, the first tap ends in AwaitPick and the second acts on both cells in the order
  // they were tapped. The board is left alone until then, so the second pick is not judged on a
  // board that the first has changed.
  if (Count(use.Picks()) < use.ability.nPicks) return use.AwaitPick();
  for (const Coords c : use.Picks()) act(use, c);
  use.DefaultAfterUse();
}

// Passes the ability's own kind, because ValidPick has special cases for some of them, such as the
// layer removers.
Verdict OwnRule(const AbilityUse& use) { return use.rules.ValidPick(use.Newest(), use.ability.typeId); }

void Take(AbilityUse& use, Coords c) { use.AbilityRemoveFrom(c); }

void Crack(AbilityUse& use, Coords c) {
  // The layers are read when the act runs and not when the cell was tapped, so a cell laid bare in
  // between is passed over.
  if (use.At(c).layers > 0) use.game.AddToqLayer(c);
}

// Like a match of one tile: it is no loot, and a stone hits.
void PullOut(AbilityUse& use, Coords c) {
  // Under two or more layers the tile stays and one layer is dealt with instead; with one layer or
  // none the tile itself goes.
  if (use.At(c).layers > 1) return use.game.AddToqLayer(c);
  GainManaFor(use.game, c);
  use.game.RemoveFrom(c.x, c.y, true);
}

void HitOpponents(AbilityUse& use, Coords c) {
  Game& game = use.game;
  // Copied before the tile is taken, because the block may no longer hold this colour afterwards.
  const ColorId color = use.At(c).block.item.colorId;
  use.AbilityRemoveFrom(c);
  for (int slot = 0; slot < Team::MAX_PLAYING; ++slot) {
    if (game.opponents->IsAlive(slot) && game.opponents->creatures[slot]->color == color) {
      // Each matching opponent gets a hit of its own at full strength: two living opponents of the
      // stone's colour mean two hits, not one shared between them.
      game.hits.push_back({c, game.team.GetForce() * use.ability.number, game.InactivePlayer(), slot});
    }
  }
}

void PaintCell(AbilityUse& use, Coords c) {
  Game& game = use.game;
  // What painting does depends on the job: it sets the alignment of the cell or expands the
  // territory. The expanded cells are counted after the change, so that the new one is included.
  if (game.job->type == JobType::fight_tiles) {
    game.SetAlignment(c.x, c.y);
  } else if (game.job->type == JobType::Expand) {
    game.Expand(c.x, c.y);
    game.CountExpandedCells();
  }
}

// Relies on ValidTakeBug having found a bug at this cell, since the result of At is used without a
// test. The bug is collected first, because after RemoveBug there is nothing left to look up.
void CatchBug(AbilityUse& use, Coords c) {
  Bugs& bugs = use.flow.GetBugs();
  use.game.CollectBug(bugs.At(c)->bug, c);
  bugs.RemoveBug(c);
}

void Pick(AbilityUse& use) { GatherThen(use, OwnRule(use), Mark::Highlight, Take); }

void Paint(AbilityUse& use) { GatherThen(use, OwnRule(use), Mark::Highlight, PaintCell); }

void RemoveLayer(AbilityUse& use) { GatherThen(use, OwnRule(use), Mark::None, Crack); }

void PickHit(AbilityUse& use) { GatherThen(use, use.rules.ValidHit(use.Newest()), Mark::Highlight, HitOpponents); }

void Headbutt(AbilityUse& use) { GatherThen(use, use.rules.ValidHeadbutt(use.Newest()), Mark::Highlight, Crack); }

void PickInMaterial(AbilityUse& use) {
  GatherThen(use, use.rules.ValidPickInMaterial(use.Newest(), use.ability.typeId), Mark::None, PullOut);
}

void PickInWater(AbilityUse& use) {
  GatherThen(use, use.rules.ValidPickInWater(use.Newest()), Mark::Highlight, PullOut);
}

void PickAtEdge(AbilityUse& use) {
  const Verdict tile = use.rules.ValidPick(use.Newest());
  // The general rule speaks first: a rock in the middle of the board is refused as a rock and not
  // for being in the wrong place.
  GatherThen(use, tile ? use.rules.ValidPosition(use.Newest(), use.ability.typeId) : tile, Mark::Highlight, Take);
}

// The only bug on the board needs no pointing out.
void SpotBug(AbilityUse& use) {
  const std::vector<MovingBug>& bugs = use.flow.GetBugs().List();
  if (bugs.size() != 1 || !use.plane.InWindow(bugs.front().start)) return use.AwaitPick();
  // Stands in for the player's tap: the cell is stored as a pick and the state says that it was
  // chosen, so TakeBug finds it as the newest one.
  use.ability.AddSelectedCoords(bugs.front().start);
  use.ability.state = AbilityState::CoordsSelected;
}

void TakeBug(AbilityUse& use) { GatherThen(use, use.rules.ValidTakeBug(use.Newest()), Mark::None, CatchBug); }

}  // namespace

std::optional<AbilityEffect> CellEffectOf(AbilityTypeId kind) {
  using enum AbilityTypeId;
  switch (kind) {
    case pick:
    case activate: return AbilityEffect::OnPick(Pick);
    case pick_hit: return AbilityEffect::OnPick(PickHit);
    case paint: return AbilityEffect::OnPick(Paint);
    case headbutt: return AbilityEffect::OnPick(Headbutt);
    case remove_goo:
    case remove_ice:
    case remove_thorns: return AbilityEffect::OnPick(RemoveLayer);
    case pick_in_web:
    case pick_in_goo:
    case pick_in_mud:
    case pick_in_ice:
    case pick_in_thorns: return AbilityEffect::OnPick(PickInMaterial);
    case pick_in_water: return AbilityEffect::OnPick(PickInWater);
    case pick_top:
    case pick_bottom:
    case pick_in_corner:
    case pick_sides: return AbilityEffect::OnPick(PickAtEdge);
    case take_bug: return AbilityEffect{SpotBug, TakeBug};
    default: return std::nullopt;
  }
}

}  // namespace fern
