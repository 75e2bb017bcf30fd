/*
 * Takes blocks off the window, from the first touch to the emptied cell. RemoveFrom queues a
 * layer, fires the block's rune and passes an uncovered block to Vanish, which queues it or, if
 * the user's task needs it, sends it to the objectives. FinishVanish then cleans the block or puts
 * a promised one in its place. A cell can be reached again while this goes on, through a rune or a
 * neighbour, so the steps check IsTaken or IsLeaving first.
 */
#include "abilities/ability.h"
#include "battle/directions.h"
#include "battle/game.h"
#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/player.h"

namespace fern {
namespace {

constexpr int MUSHROOM_POISON_MP = -50;

AnimationId FlightFrom(const Cell& cell) {
  return cell.material == CellMaterialId::goo ? AnimationId::DisappearingGoo : AnimationId::Blink;
}

// Snow and dried mud give way even at their last layer; other materials need at least two, so
// their last layer stays.
bool CrumblesFromAMatchNextDoor(const Cell& cell) {
  return cell.layers > 1 || cell.material == CellMaterialId::snow || cell.material == CellMaterialId::dried_mud;
}

}  // namespace

bool Game::IsTaken(Coords c) const {
  return FindIf(qTaken, [c](const CollectedItem& taken) { return taken.start == c; });
}

// Covers a block that waits to vanish, one that is vanishing and one that is on its way to the
// objectives.
bool Game::IsLeaving(Coords c) const { return Contains(qToVanish, c) || Contains(qVanishing, c) || IsTaken(c); }

// A cell is queued once, so several hits before the queue is worked off cost it a single layer.
void Game::AddToqLayer(Coords c) { AddOnce(qLayerToRemove, c); }

void Game::RemoveFrom(int col, int row, bool removeAround, VanishMode vanishMode) {
  const Coords c{col, row};
  if (IsTaken(c)) return;
  Cell& cell = plane->At(c);
  cell.block.vanishMode = vanishMode;
  if (cell.layers >= 1) AddToqLayer(c);
  // Two layers of goo lose one and keep their block; two layers of thorns let the block go at
  // once.
  if (cell.layers >= 2 && cell.material != CellMaterialId::thorns) return;

  if (activeTask->subType == TaskType::FightTiles) SetAlignment(col, row);
  GobbleRune(cell.block.rune, c);
  // A line rune sweeps its own cell as well, so the block may have gone inside GobbleRune. Going
  // on would make it vanish twice.
  if (IsLeaving(c)) return;
  Vanish(c);
  if (removeAround) RemoveAround(col, row);
}

void Game::Vanish(Coords c) {
  Cell& cell = plane->At(c);
  // Kept aside because VanishForUser may finish the removal at once and clean the block before the
  // checks below.
  const ItemId id = cell.block.item.id;
  std::erase(qSwirl, c);
  if (cell.bug) CollectBug(*cell.bug, c);

  const auto& wanted = activeTask->taskItems;
  if (activeTask->subType == TaskType::FightCollect && !wanted.empty() && wanted.front().itemId == id) {
    ++(UserMoves() ? activeTask->player1Items : activeTask->player2Items);
    AddOnce(qToVanish, c);
  } else if (UserMoves() && !movingBoard) {
    VanishForUser(c);
  } else {
    AddOnce(qToVanish, c);
  }

  // Hits are held back while the board moves, but the mushroom's poison effect below applies
  // regardless.
  if (!movingBoard) {
    if (cell.material == CellMaterialId::goo) GenerateSelfHit(c, HitType::goo);
    if (cell.material == CellMaterialId::thorns) GenerateSelfHit(c, HitType::thorns);
    if (id == ItemId::mushroom_poison) GenerateSelfHit(c, HitType::poison);
  }
  if (id == ItemId::mushroom_poison) Poison(EffectId::poison, MUSHROOM_POISON_MP);
}

// What the task needs flies to the objectives: the item at once, and the material if its last layer goes too.
void Game::VanishForUser(Coords c) {
  Cell& cell = plane->At(c);
  const bool matched = cell.block.vanishMode == VanishMode::normal;

  const TaskItem* needed = NeededItem(cell.block.item.id);
  if (matched && needed && IsInside(cell, needed->insideOf)) {
    // The item is copied into both queues before FinishVanish cleans the block. The entry in
    // `qTaken` is what makes IsTaken true from here on.
    itemsToCollect.push_back({cell.block.item, c, FlightFrom(cell)});
    qTaken.push_back(itemsToCollect.back());
    FinishVanish(c);
  } else {
    AddOnce(qToVanish, c);
  }

  const bool losesMaterial = cell.layers == 1 || (cell.layers == 2 && cell.material == CellMaterialId::thorns);
  const ItemId material = CellFactory::GetItemName(cell);
  if (matched && losesMaterial && NeededItem(material)) {
    // The material is credited here, whereas the item is credited in FinishVanish. It doesn't
    // enter `qTaken`, so by itself it doesn't mark the cell as taken.
    UpdateTask(material);
    itemsToCollect.push_back({Assets::ItemOf(material), c, FlightFrom(cell)});
  }
}

void Game::FinishVanish(Coords c) {
  Cell& cell = plane->At(c);
  // A copy, since Clean would wipe the promised item and rune that are read after it.
  const Block gone = cell.block;
  if (UserMoves() && !movingBoard) UpdateTask(gone.item.id, &cell);

  if (gone.item.type == ItemType::ManaStone) {
    GobbleManaStone(c, gone.item.colorId, gone.vanishMode);
  } else if (gone.item.type == ItemType::Unique) {
    if (const auto gift = team.ActiveTeamHasAbility(AbilityTypeId::christmas_coins)) {
      // Paid now: the coin's flight may be cut short.
      GameControl::player->AddCoins(gift->number);
      rend->ShowCoins(c, gift->number);
    }
  }

  cell.block.Clean();
  if (gone.nextItem) {
    cell.block.item = *gone.nextItem;
    cell.block.rune = gone.nextRune.value_or(Rune{});
    qAppearing.push_back(c);
  }
  std::erase(qVanishing, c);
}

// An item with steps left stays and is queued for `qRemovingStep`; one that loses its last step
// vanishes directly, without RemoveFrom's layer and rune handling.
void Game::RemoveStep(int col, int row) {
  const Coords c{col, row};
  if (IsLeaving(c)) return;
  if (plane->At(c).block.item.RemoveSteps(1) > 0) {
    qRemovingStep.push_back(c);
  } else {
    Vanish(c);
  }
}

void Game::RemoveAround(int col, int row) {
  std::vector<Coords> around;
  for (Coords step : NEIGHBOURS) {
    if (const Coords c = Coords{col, row} + step; plane->InWindow(c)) around.push_back(c);
  }
  for (Coords c : around) {
    // Thorns next door hurt but don't lose a layer, however thick they are.
    if (plane->At(c).material == CellMaterialId::thorns) {
      GenerateSelfHit(c, HitType::thorns_near);
    } else if (CrumblesFromAMatchNextDoor(plane->At(c))) {
      AddToqLayer(c);
    }
  }
  for (Coords c : around) {
    if (plane->At(c).block.item.nStep >= 1) RemoveStep(c.x, c.y);
  }
}

// Normally the promise waits in the block until FinishVanish swaps it in.
void Game::NextRune(Coords c, RuneType runeType) {
  Block& block = plane->At(c).block;
  const Rune rune = RuneFactory::MakeRune(runeType);
  if (const auto* taken = FindIf(qTaken, [c](const CollectedItem& item) { return item.start == c; })) {
    // Another match's rune has carried the item off already, so it comes back straight away.
    block.item = taken->item;
    block.rune = rune;
    AddOnce(qAppearing, c);
  } else {
    block.nextItem = block.item;
    block.nextRune = rune;
  }
}

}  // namespace fern
