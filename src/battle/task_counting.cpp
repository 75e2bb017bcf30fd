/*
 * Credits the active task with what is gathered on the plane. Caught bugs and freed tokens go into
 * the backpack and then to UpdateTask, which raises the counts that the task's completion check
 * reads. A forbidden item takes a path of its own and can end the battle instead.
 */
#include "battle/game.h"
#include "core/lists.h"

namespace fern {
namespace {

TaskItem* FindItem(std::vector<TaskItem>& items, ItemId itemId) {
  return FindIf(items, [itemId](const TaskItem& item) { return item.itemId == itemId; });
}

bool IsCovered(const Plane& plane, const BuriedToken& token) {
  for (int y = token.y; y < token.y + token.height; ++y) {
    for (int x = token.x; x < token.x + token.width; ++x) {
      // Cells outside the window are skipped, so a token that lies partly outside is covered only
      // by material on the part within.
      if (plane.InWindow({x, y}) && plane.At({x, y}).material != CellMaterialId::none) return true;
    }
  }
  return false;
}

}  // namespace

TaskItem* Game::NeededItem(ItemId itemId) const {
  TaskItem* item = FindItem(activeTask->taskItems, itemId);
  // An entry with needed at 0 is treated as if it were not in the task.
  return item && item->needed >= 1 ? item : nullptr;
}

bool Game::IsInside(const Cell& cell, CellMaterialId material) {
  if (material == CellMaterialId::none || cell.material == material) return true;
  const bool canBeGround = material == CellMaterialId::water || material == CellMaterialId::ice;
  // Water and ice also count as the ground of a cell, but only once no layer lies on it: with
  // water underground, 0 layers pass, while 1 layer of another material does not.
  return canBeGround && cell.underground == material && cell.layers == 0;
}

void Game::UpdateTask(ItemId itemName, const Cell* cell) {
  if (TaskItem* forbidden = FindItem(activeTask->forbiddenItems, itemName)) {
    // Counts before it compares, so with needed at 3 the third item ends the battle.
    if (++forbidden->have >= forbidden->needed) gameState = GameState::Completed;
    return;
  }
  TaskItem* item = NeededItem(itemName);
  if (!item) return;
  // In a collecting task, sameTime items are not counted here; in a fight they are.
  const bool counts = IsFight() || (activeTask->type == TaskType::CollectExactly && !item->sameTime);
  // A caller that passes no cell, such as CollectBug, gets no credit for an item that must come
  // from inside a material.
  const bool inPlace = item->insideOf == CellMaterialId::none || (cell && IsInside(*cell, item->insideOf));
  if (counts && inPlace) ++item->have;
}

void Game::UpdateTask(const BuriedToken&) {
  if (activeTask->tokensNeeded >= 1) ++activeTask->tokensHave;
}

void Game::CollectBug(Item bug, Coords c) {
  // The bug leaves its cell whoever is moving, but only the user's moves earn score and a place in
  // the backpack.
  plane->At(c).bug.reset();
  if (!UserMoves()) return;
  job->IncreaseScore(ActionType::CatchBug);
  backpack.Put(bug);
  if (NeededItem(bug.id)) {
    bugsToCollect.push_back({bug, c});
    UpdateTask(bug.id);
  }
}

void Game::CheckBuriedTokens() {
  std::vector<BuriedToken>& tokens = plane->buriedTokens;
  // Goes backwards because erasing shifts only the tokens after i, which have been checked
  // already.
  for (int i = Count(tokens) - 1; i >= 0; --i) {
    if (IsCovered(*plane, tokens[i])) continue;
    backpack.Put(tokens[i]);
    UpdateTask(tokens[i]);
    unburiedTokens.push_back(tokens[i]);
    tokens.erase(tokens.begin() + i);
  }
}

bool Game::CheckDownItemAtBottomRow() {
  bool arrived = false;
  for (int x = 0; x < plane->cols; ++x) {
    const Item item = plane->At({x, 0}).block.item;
    if (item.type != ItemType::Unique || !Contains(plane->getDownItemIds, item.id)) continue;
    arrived = true;
    // While row0 is above 0, the item is reported as arrived but stays on the plane, uncollected
    // and unscored.
    if (plane->row0 > 0) continue;
    backpack.Put(item.id, 1);
    Vanish({x, 0});
    job->IncreaseScore(ActionType::CatchUnique);
  }
  return arrived;
}

}  // namespace fern
