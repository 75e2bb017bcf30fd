/*
 * Replaces the item on a single cell, and only where that item is a mana stone. One edit gives the
 * stone a chosen colour, the other turns it into a randomly picked item. The pick prefers plain
 * tiles that a collecting task still lacks and falls back on the plane's own items.
 */
#include "battle/game.h"
#include "catalogue/creatures/assets.h"
#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// The plain tiles that the task is still short of.
std::vector<ItemId> MissingTiles(const Task& task, const Plane& plane) {
  std::vector<ItemId> tiles;
  if (task.type != TaskType::CollectExactly) return tiles;
  for (const TaskItem& item : task.taskItems) {
    // An item that the plane lists as unique or special never enters this list, even while the
    // task is short of it.
    const bool unique = FindIf(plane.uniqueItems, [&](const UniqueItem& u) { return u.itemId == item.itemId; });
    if (item.have < item.needed && !unique && !Contains(plane.specialItemIds, item.itemId))
      tiles.push_back(item.itemId);
  }
  return tiles;
}

}  // namespace

void Game::ChangeColor(int col, int row, ColorId colorId) {
  Item& item = plane->At({col, row}).block.item;
  if (item.type == ItemType::ManaStone) item = Assets::ItemOf(ItemFactory::GetItemId(ItemType::ManaStone, colorId));
}

void Game::ChangeItem(int col, int row) {
  Item& item = plane->At({col, row}).block.item;
  if (item.type != ItemType::ManaStone) return;
  std::vector<ItemId> candidates = MissingTiles(*activeTask, *plane);
  // Tasks other than CollectExactly land here too, since MissingTiles gives them an empty list.
  if (candidates.empty()) {
    candidates = plane->itemIds;
    std::erase_if(candidates, [](ItemId id) { return ItemFactory::GetItem(id).type == ItemType::ManaStone; });
  }
  // With no candidate left, the stone stays as it is.
  if (!candidates.empty()) item = Assets::ItemOf(GameControl::rand.Pick(candidates));
}

}  // namespace fern
