#pragma once

#include <vector>

#include "battle/item.h"
#include "battle/loot.h"

namespace fern {

// The loot of one battle, stacked in the order of first arrival. The player keeps it only on a win.
struct Backpack {
  std::vector<InventoryItem> bugs;
  std::vector<InventoryMaterial> items;
  std::vector<InventoryToken> tokens;

  bool operator==(const Backpack&) const = default;

  void Put(const Token& token);
  // Takes bugs only.
  void Put(const Item& item);
  void Put(ItemId itemId, int n);

  // Adds everything to the inventory and credits it to the collect challenges.
  void SaveToInventory() const;
};

}  // namespace fern
