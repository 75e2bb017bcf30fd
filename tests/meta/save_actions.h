/*
 * Gives each action in two halves: the outer function brings the game to the point where the
 * action can succeed, and the function it returns performs it. A test can picture the files
 * between the two calls, so that what the preparation saves isn't counted as part of the action.
 * Both halves work on the live globals, so a veteran's game must be in place first.
 */
#pragma once

// The actions of a veteran that save several files together, for the tests that interrupt their saves.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/match3_sim.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/levels/job_factory.h"
#include "meta/challenge_claims.h"
#include "meta/cloud_copy.h"
#include "meta/meta_game.h"
#include "meta/purchases.h"
#include "meta/rank_up.h"
#include "meta/settle_battle.h"

namespace fern {

// Each of the actions that save several files together: it readies the game, and gives the action itself.
using Prepare = std::function<std::function<void()>()>;

inline std::function<void()> APackPurchase() {
  return [] { Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest)); };
}

// A failed assertion leaves this lambda alone, so the caller runs on after it.
inline std::function<void()> AnEnergyPurchase() {
  return [] { ASSERT_TRUE(Purchases::BuyEnergy(Purchases::ONE_ENERGY)); };
}

inline std::function<void()> ARankUpWithCoins() {
  return [] { ASSERT_TRUE(RankUp::AddStar(*den->FindCreature(VETERAN_READY_CARD))); };
}

inline std::function<void()> ARankUpWithGems() {
  player->SetGems(50);
  return [] { RankUp::InstantAdvance(*den->FindCreature(VETERAN_READY_CARD)); };
}

inline std::function<void()> AChallengeClaim() {
  ChallengesFactory::AddChallenge(ChallengeType::CollectAndGive, 3);
  const std::shared_ptr<Challenge> challenge = challengesLog->activeChallenges.back();
  const ItemId item = dynamic_cast<ChallengeCollect&>(*challenge).itemIds.front();
  InventoryManager::Add(item, 80, -1);
  Challenges::CreditCollected(item, 72);
  ChallengeClaims::StartChallenge(*challenge);
  // The captured pointer keeps the challenge alive even if the claim takes it off the list.
  return [challenge] { ASSERT_TRUE(ChallengeClaims::TakeReward(challenge)); };
}

inline std::function<void()> ABattleSettled() {
  Game& game = *Match3Sim::Start(JobFactory::GetJob(JobId::Forest_20, 0));
  game.job->allTasksCompleted = true;
  game.job->roundsLeft = 0;
  game.job->coins = 4;
  game.score.xp = 30;
  game.backpack.Put(ItemId::acorn, 6);
  // `game` is itself a reference, so the capture refers to the game that Start returned and not to
  // a local; that game must still exist when the action runs.
  return [&game] { SettleBattle(game); };
}

inline std::function<void()> APackOpened() {
  inventory->AddPacks(PackId::p_base, 1);
  GameControl::SaveInventory();
  return [] { PackFactory::Open(PackId::p_base); };
}

// The copy is made before the coins and the cat are added, so taking it has both a player and a
// den to set back.
inline std::function<void()> ACloudCopyTaken() {
  const std::string copy = CloudCopy::ToBytes();
  player->AddCoins(500);
  den->AddCreature(CardId::n_cat_1);
  GameControl::SaveDen();
  return [copy] { CloudCopy::FromBytes(copy)->Take(); };
}

// The name becomes part of a test's name, where GoogleTest takes letters, digits and underscores.
struct Action {
  std::string name;
  Prepare prepare;
};

inline void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

inline const std::vector<Action> ACTIONS = {{"pack_purchase", APackPurchase},
                                            {"energy_purchase", AnEnergyPurchase},
                                            {"rank_up_with_coins", ARankUpWithCoins},
                                            {"rank_up_with_gems", ARankUpWithGems},
                                            {"challenge_claim", AChallengeClaim},
                                            {"battle_settled", ABattleSettled},
                                            {"pack_opened", APackOpened},
                                            {"cloud_copy_taken", ACloudCopyTaken}};

}  // namespace fern
