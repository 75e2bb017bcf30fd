#pragma once

#include <vector>

#include "battle/loot.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/pack_ids.h"

namespace fern {

struct InventorySaveData;

// A card waiting to be revealed: copies of a creature, or an amount of coins or gems.
struct NewCard {
  CardId cardId = CardId::none;
  int number = 0;
  bool alreadyOwned = false;

  bool operator==(const NewCard&) const = default;
};

struct PackStack {
  // The starting pack is opened only by the welcome: it deals a team over the one that the player has.
  bool OpensFromInventory() const { return packId != PackId::p_new_game; }

  PackId packId = PackId::none;
  int number = 0;

  bool operator==(const PackStack&) const = default;
};

// What the player owns besides creatures, coins and gems. None of its own operations saves.
struct Inventory {
  Inventory() = default;
  // Throws DamagedRecord.
  explicit Inventory(const InventorySaveData& isd);

  int CountPacks(PackId packId) const;
  void AddPacks(PackId packId, int n);
  void RemovePack(PackId packId);

  // Copies of one creature are merged into one card; amounts of coins or gems are not.
  void AddNewCard(CardId cardId, bool alreadyOwned);
  void AddNewItemCard(CardId cid, int n);

  // Every list is in order of first arrival.
  std::vector<PackStack> packs;
  std::vector<InventoryItem> bugs;
  std::vector<InventoryMaterial> items;
  std::vector<InventoryMaterial> materials;
  std::vector<InventoryToken> tokens;
  std::vector<EquipmentId> equipment;
  // The capacities are only shown: nothing is ever refused.
  float maxItemsTotalWeight = 10000;
  float maxMaterialsTotalWeight = 5000;
  int maxNumberBugs = 20;
  std::vector<NewCard> cardsToShow;  // Not saved.
};

// Works on the live inventory, and saves what it changes.
namespace InventoryManager {

void AddBug(ItemId itemId, int number, int category);
void Add(ItemId itemId, float number, int category);
void Add(const InventoryToken& t);
void AddEquipment(EquipmentId equipmentId);

// Takes each amount from its item stack and then, for a bug, from its bug stack. What is not there is skipped.
void Use(const std::vector<InventoryMaterial>& usedItems);

constexpr int ANY_CATEGORY = -1;
float GetCount(ItemId itemId, int minCategory);
float GetWeight(ItemId itemId, int minCategory);
int GetBugCount(ItemId itemId);
int GetTokenCount(CreatureFamily species, int rarity);

float GetTotalItemsWeight();
float GetTotalMaterialsWeight();
float GetTotalBugs();

}  // namespace InventoryManager
}  // namespace fern
