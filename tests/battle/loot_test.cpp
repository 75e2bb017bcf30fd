/*
 * Checks what a battle yields: the rarity of buried tokens, the backpack's way into the saved
 * inventory, and goldfish. Scripted rolls replace chance, so each result follows from a known
 * number.
 */
#include "battle/backpack.h"
#include "battle/rewards.h"
#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using namespace CardFactory;
using Loot = FreshGame;

BuriedToken Roll(RegionId region, int roll) {
  // Has to come first, because RARITY_RANDOM makes the token draw its rarity while it is built.
  GameControl::rand.Script({roll});
  return {region, RARITY_RANDOM, 0, 0, 1, 1};
}

TEST_F(Loot, ATokensRarityFollowsItsRoll) {
  // These are the edges of the bands: below 20 is rare, 20 to 219 uncommon, and 220 common.
  for (auto [roll, rarity] :
       {std::pair{19, RARITY_RARE}, {20, RARITY_UNCOMMON}, {219, RARITY_UNCOMMON}, {220, RARITY_COMMON}}) {
    EXPECT_EQ(Roll(RegionId::swamp, roll).rarity, rarity) << roll;
  }
  // The same roll of 460 turns legendary once the reindeer is in the den, but only in the cold
  // region; the forest stays common.
  EXPECT_EQ(Roll(RegionId::cold, 460).rarity, RARITY_COMMON);
  GameControl::den->AddCreature(CardId::n_reindeer_christmas_1);
  EXPECT_EQ(Token(Roll(RegionId::cold, 460)), (Token{CreatureFamily::Cervids, RARITY_LEGENDARY}));
  EXPECT_EQ(Roll(RegionId::forest, 460).rarity, RARITY_COMMON);
}

TEST_F(Loot, TheBackpackStacksAndReachesTheSavedInventory) {
  Backpack backpack;
  for (int rarity : {0, 1, 0}) backpack.Put(Token{CreatureFamily::Canids, rarity});
  backpack.Put(ItemFactory::GetItem(ItemId::bee));
  backpack.Put(ItemFactory::GetItem(ItemId::msRed));
  backpack.Put(ItemId::acorn, 3);
  backpack.Put(ItemId::acorn, 4);
  backpack.SaveToInventory();

  // Restarting loads the saved state, so the counts show what was really written.
  Restart();
  EXPECT_EQ(InventoryManager::GetTokenCount(CreatureFamily::Canids, 0), 2);
  // The bee is the only bug of the two single items.
  EXPECT_EQ(GameControl::inventory->bugs.size(), 1U);
  EXPECT_EQ(InventoryManager::GetCount(ItemId::acorn, -1), 7);
}

TEST_F(Loot, OnlyTheHeroDressedForFishingCatchesGoldfish) {
  Team team;
  team.Set(Team::CENTER, Den::HERO);
  GameControl::rand.Script({4, 5});
  EXPECT_FALSE(RewardFactory::CheckForFish(team));
  GameControl::den->equipment[Den::HERO] = {EquipmentId::s_lynx_3_lny_fisherman};
  EXPECT_TRUE(RewardFactory::CheckForFish(team));
  EXPECT_FALSE(RewardFactory::CheckForFish(team));
}

}  // namespace
}  // namespace fern
