/*
 * Keeps the player's belongings as lists of stacks, searched from the front and merged by kind.
 * The members of Inventory change their own lists and leave saving to the caller, while
 * InventoryManager works on GameControl::inventory and saves after a change. That record must
 * therefore be loaded before any InventoryManager function is called. A stack that is used up is
 * removed from its list.
 */
#include "meta/inventory.h"

#include <cmath>

#include "core/lists.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// Takes const and mutable lists alike, so CountPacks gets a const pointer and AddPacks one it can
// write through. The pointer leads into the vector and must not be used after an insertion or
// removal.
template <typename Stacks>
auto* FindPacks(Stacks& packs, PackId packId) {
  return FindIf(packs, [packId](const PackStack& stack) { return stack.packId == packId; });
}

// Bugs are told apart by item alone, without their category.
InventoryItem* FindBugs(ItemId itemId) {
  return FindIf(GameControl::inventory->bugs, [itemId](const InventoryItem& stack) { return stack.itemId == itemId; });
}

InventoryMaterial* FindItems(ItemId itemId, int category) {
  return FindIf(GameControl::inventory->items,
                [=](const InventoryMaterial& stack) { return stack.itemId == itemId && stack.category == category; });
}

template <typename Stack>
void Remove(std::vector<Stack>& stacks, const Stack* stack) {
  // The distance from the start of the data gives the index, so the stack must be an element of
  // this very vector. The rest keep their order, but pointers to this element and later ones
  // become invalid.
  stacks.erase(stacks.begin() + (stack - stacks.data()));
}

// Both return how much they took.
float TakeItems(const InventoryMaterial& wanted) {
  InventoryMaterial* stack = FindItems(wanted.itemId, wanted.category);
  if (!stack) return 0;
  // With 3 in the stack and 5 wanted, this takes 3 and the emptied stack goes. The amount is kept
  // apart because the stack cannot be read after its removal.
  const float taken = std::min(stack->weight, wanted.weight);
  stack->weight -= taken;
  if (stack->weight <= 0) Remove(GameControl::inventory->items, stack);
  return taken;
}

int TakeBugs(ItemId itemId, int wanted) {
  InventoryItem* stack = FindBugs(itemId);
  if (!stack) return 0;
  const int taken = std::min(stack->number, wanted);
  stack->number -= taken;
  if (stack->number <= 0) Remove(GameControl::inventory->bugs, stack);
  return taken;
}

// Gives the weight of the first fitting stack, not a sum. With category 1 weighing 2 and then
// category 3 weighing 5, a minimum of 1 gives 2 and a minimum of 3 gives 5.
float FirstWeight(const std::vector<InventoryMaterial>& stacks, ItemId itemId, int minCategory) {
  const InventoryMaterial* stack =
      FindIf(stacks, [=](const InventoryMaterial& s) { return s.itemId == itemId && s.category >= minCategory; });
  return stack ? stack->weight : 0;
}

float TotalWeight(const std::vector<InventoryMaterial>& stacks) {
  float total = 0;
  for (const InventoryMaterial& stack : stacks) total += stack.weight;
  return total;
}

}  // namespace

int Inventory::CountPacks(PackId packId) const {
  const PackStack* stack = FindPacks(packs, packId);
  return stack ? stack->number : 0;
}

void Inventory::AddPacks(PackId packId, int n) {
  if (PackStack* stack = FindPacks(packs, packId)) {
    stack->number += n;
  } else {
    packs.push_back({packId, n});
  }
}

void Inventory::RemovePack(PackId packId) {
  PackStack* stack = FindPacks(packs, packId);
  // The count drops inside the test, so the last pack takes its stack with it. Without a stack
  // nothing happens.
  if (stack && --stack->number <= 0) Remove(packs, stack);
}

void Inventory::AddNewCard(CardId cardId, bool alreadyOwned) {
  if (NewCard* card = FindIf(cardsToShow, [cardId](const NewCard& c) { return c.cardId == cardId; })) {
    // The card keeps the alreadyOwned of its first copy; the argument of a later call is ignored.
    ++card->number;
  } else {
    cardsToShow.push_back({cardId, 1, alreadyOwned});
  }
}

void Inventory::AddNewItemCard(CardId cid, int n) { cardsToShow.push_back({cid, n, true}); }

namespace InventoryManager {

using GameControl::inventory;

void AddBug(ItemId itemId, int number, int category) {
  if (InventoryItem* stack = FindBugs(itemId)) {
    // A merged bug keeps the category it first arrived with.
    stack->number += number;
  } else {
    inventory->bugs.push_back({.itemId = itemId, .category = category, .number = number});
  }
  GameControl::SaveInventory();
}

void Add(ItemId itemId, float number, int category) {
  if (InventoryMaterial* stack = FindItems(itemId, category)) {
    stack->weight += number;
  } else {
    inventory->items.push_back({.itemId = itemId, .weight = number, .category = category});
  }
  GameControl::SaveInventory();
}

void Add(const InventoryToken& t) {
  // Comparing as Token matches stacks by kind, so that t.number is added to the stack instead of
  // deciding the match.
  const Token& kind = t;
  if (InventoryToken* stack = FindIf(inventory->tokens, [&](const Token& other) { return other == kind; })) {
    stack->number += t.number;
  } else {
    inventory->tokens.push_back(t);
  }
  GameControl::SaveInventory();
}

void AddEquipment(EquipmentId equipmentId) {
  AddOnce(inventory->equipment, equipmentId);
  GameControl::SaveInventory();
}

void Use(const std::vector<InventoryMaterial>& usedItems) {
  bool changed = false;
  for (const InventoryMaterial& used : usedItems) {
    const float items = TakeItems(used);
    // Bugs are whole, so the shortfall is rounded up: with 2.5 wanted and 1 taken from the items,
    // 1.5 is left and 2 bugs go. When the items cover it all, the shortfall is 0 and no bug is
    // taken.
    const int bugs = TakeBugs(used.itemId, static_cast<int>(std::ceil(used.weight - items)));
    changed |= items > 0 || bugs > 0;
  }
  // One save covers the whole list, and none is made when nothing was taken.
  if (changed) GameControl::SaveInventory();
}

float GetCount(ItemId itemId, int minCategory) { return FirstWeight(inventory->items, itemId, minCategory); }

float GetWeight(ItemId itemId, int minCategory) { return FirstWeight(inventory->materials, itemId, minCategory); }

int GetBugCount(ItemId itemId) {
  const InventoryItem* stack = FindBugs(itemId);
  return stack ? stack->number : 0;
}

int GetTokenCount(CreatureFamily species, int rarity) {
  const InventoryToken* stack =
      FindIf(inventory->tokens, [=](const Token& token) { return token.family == species && token.rarity == rarity; });
  return stack ? stack->number : 0;
}

float GetTotalItemsWeight() { return TotalWeight(inventory->items); }

float GetTotalMaterialsWeight() { return TotalWeight(inventory->materials); }

float GetTotalBugs() {
  float total = 0;
  for (const InventoryItem& stack : inventory->bugs) total += static_cast<float>(stack.number);
  return total;
}

}  // namespace InventoryManager
}  // namespace fern
