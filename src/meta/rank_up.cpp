/*
 * Decides whether a creature may have its next star and charges for it, either in copies, coins
 * and materials or in gems alone. AddStar and InstantAdvance each repeat their own check first, so
 * a caller need not have asked. Both then take the price and end in GrantStar, which does the
 * saving and uploading.
 */
#include "meta/rank_up.h"

#include <algorithm>

#include "battle/creature.h"
#include "catalogue/creatures/set_factory.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/player.h"

namespace fern::RankUp {
namespace {

using GameControl::player;

// Nothing is paid for an opponent, nor for a creature that a cloud copy has replaced.
bool HasNextStar(const CreatureCI& creature) {
  // The star limit is tested first because the callers go on to use category as an index into the
  // price lists. The den is searched by address, so an equal copy of a creature does not count.
  return creature.category < CreatureCI::MAX_STARS &&
         std::ranges::any_of(GameControl::den->creatures, [&](const CreaturePtr& c) { return c.get() == &creature; });
}

// A price of zero or less is met by any purse.
bool Affords(int price, int purse) { return price <= 0 || purse >= price; }

// The price must already be taken when this is called, so that the saves include it.
void GrantStar(CreatureCI& creature) {
  creature.AddStar();
  GameControl::SaveDen();
  GameControl::SavePlayer();
  GameControl::UpdateTopBar();
  // The games service reads the records when it is ready to write, after the save.
  GameControl::SaveToCloud();
}

}  // namespace

// The need grows by the same step with each star: a creature at category 2 needs three times
// LEVELS_PER_STAR.
int LevelNeeded(const CreatureCI& creature) { return CreatureCI::LEVELS_PER_STAR * (creature.category + 1); }

// Adds both counts, so the caller need not know whether the id is an item or a bug.
float AmountOwned(ItemId itemId) {
  return InventoryManager::GetCount(itemId, InventoryManager::ANY_CATEGORY) +
         static_cast<float>(InventoryManager::GetBugCount(itemId));
}

bool CanRankUp(const CreatureCI& creature) {
  if (!HasNextStar(creature)) return false;
  const int stars = creature.category;
  // Tokens count only when they match both the creature's family and its card's rarity.
  const int tokens = InventoryManager::GetTokenCount(creature.family, SetFactory::GetRarity(creature.cardId));
  return creature.times >= creature.progressCopiesNeeded[stars] && creature.GetLevel() >= LevelNeeded(creature) &&
         Affords(creature.progressCoins[stars], player->GetCoins()) &&
         Affords(creature.progressSpeciesTokens[stars], tokens) &&
         std::ranges::all_of(creature.progressIRequisites[stars],
                             [](const InventoryMaterial& need) { return AmountOwned(need.itemId) >= need.weight; });
}

bool AddStar(CreatureCI& creature) {
  if (!CanRankUp(creature)) return false;
  const GameControl::SaveTogether together;
  // Remembers the star being paid from, so that every price below comes from the same step.
  const int stars = creature.category;
  InventoryManager::Use(creature.progressIRequisites[stars]);
  player->SetCoins(player->GetCoins() - creature.progressCoins[stars]);
  creature.times -= creature.progressCopiesNeeded[stars];
  GrantStar(creature);
  return true;
}

bool CanAffordGems(const CreatureCI& creature) {
  return HasNextStar(creature) && player->GetGems() >= creature.progressGems[creature.category];
}

bool InstantAdvance(CreatureCI& creature) {
  if (!CanAffordGems(creature)) return false;
  const GameControl::SaveTogether together;
  // SetGems does not save; the save in GrantStar records the payment together with the star.
  player->SetGems(player->GetGems() - creature.progressGems[creature.category]);
  GrantStar(creature);
  return true;
}

}  // namespace fern::RankUp
