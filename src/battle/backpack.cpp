/*
 * Stacks the loot of a battle by kind and hands it over at the end. Each Put looks for a stack of
 * the same kind, opens one if there is none, and then adds to it, so the first find and the later
 * ones are counted by the same line.
 */
#include "battle/backpack.h"

#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/inventory.h"

namespace fern {

void Backpack::Put(const Token& token) {
  InventoryToken* stack = FindIf(tokens, [&](const Token& held) { return held == token; });
  if (!stack) stack = &tokens.emplace_back(InventoryToken{token});
  ++stack->number;
}

void Backpack::Put(const Item& item) {
  if (item.type != ItemType::MovingAnimal) return;
  InventoryItem* stack = FindIf(bugs, [&](const InventoryItem& held) { return held.itemId == item.id; });
  // emplace_back may move the whole vector, so `stack` is taken from its result and not kept from
  // earlier.
  if (!stack) stack = &bugs.emplace_back(InventoryItem{.itemId = item.id, .category = item.category});
  ++stack->number;
}

void Backpack::Put(ItemId itemId, int n) {
  InventoryMaterial* stack = FindIf(items, [&](const InventoryMaterial& held) { return held.itemId == itemId; });
  if (!stack) stack = &items.emplace_back(InventoryMaterial{.itemId = itemId});
  stack->weight += static_cast<float>(n);
}

void Backpack::SaveToInventory() const {
  for (const InventoryItem& stack : bugs) {
    InventoryManager::AddBug(stack.itemId, stack.number, stack.category);
    Challenges::CreditCollected(stack.itemId, stack.number);
  }
  for (const InventoryMaterial& stack : items) {
    InventoryManager::Add(stack.itemId, stack.weight, stack.category);
    // The cast drops fractions, but Put adds whole amounts.
    Challenges::CreditCollected(stack.itemId, static_cast<int>(stack.weight));
  }
  for (const InventoryToken& stack : tokens) {
    InventoryManager::Add(stack);
    // Tokens are credited under one shared id, whichever token the stack holds.
    Challenges::CreditCollected(ItemId::token_family_default, stack.number);
  }
}

}  // namespace fern
