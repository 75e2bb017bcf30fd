#pragma once

#include <iosfwd>

#include "battle/token.h"
#include "core/item_id.h"

// The stacks that the backpack, the inventory and the rank-up costs are made of.
namespace fern {

struct InventoryItem {
  ItemId itemId = ItemId::None;
  int category = -1;
  int number = 0;

  bool operator==(const InventoryItem&) const = default;
};

struct InventoryMaterial {
  ItemId itemId = ItemId::None;
  float weight = 0;
  int category = -1;

  bool operator==(const InventoryMaterial&) const = default;
};

struct InventoryToken : Token {
  int number = 0;

  bool operator==(const InventoryToken&) const = default;
};

// How each reads in a test's failure.
std::ostream& operator<<(std::ostream& out, const InventoryItem& stack);
std::ostream& operator<<(std::ostream& out, const InventoryMaterial& stack);
std::ostream& operator<<(std::ostream& out, const InventoryToken& stack);

}  // namespace fern
