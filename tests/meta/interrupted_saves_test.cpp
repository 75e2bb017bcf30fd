#include "battle/match3_sim.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/levels/job_factory.h"
#include "meta/challenge_claims.h"
#include "meta/cloud_copy.h"
#include "meta/meta_game.h"
#include "meta/purchases.h"
#include "meta/rank_up.h"
#include "meta/saves/challenges_text.h"
#include "meta/settle_battle.h"

namespace fern {
namespace {

using testing::Contains;

// The disk of a process that is killed after a number of changes: from then on nothing reaches it.
struct DyingFileStore : MemoryFileStore {
  bool Write(const std::string& name, std::string_view bytes) override {
    return Outlive() && MemoryFileStore::Write(name, bytes);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Outlive() && MemoryFileStore::Rename(from, to);
  }
  bool Remove(const std::string& name) override { return Outlive() && MemoryFileStore::Remove(name); }

  // The dead process never learns that its changes were lost.
  bool Outlive() {
    if (changesLeft == 0) return false;
    if (changesLeft > 0) --changesLeft;
    return true;
  }

  int changesLeft = -1;  // Below 0, it lives on.
};

// An unreadable file, as one without the right to read it.
struct LockedFileStore : MemoryFileStore {
  std::optional<std::string> Read(const std::string& name) const override {
    return locked.contains(name) ? std::nullopt : MemoryFileStore::Read(name);
  }
  std::set<std::string> locked;
};

using Files = std::map<std::string, std::string>;

class InterruptedSaves : public MetaGame {
 protected:
  InterruptedSaves() { BecomeVeteran(); }

  void StartOn(FileStore& store) {
    GameControl::Start({.clock = &clock, .zone = &zone, .files = &store, .seed = 1});
    GameControl::LoadGame();
  }

  // What a new run on these files finds.
  std::string ProgressOn(const Files& saved) {
    DyingFileStore disk;
    disk.files = saved;
    StartOn(disk);
    return DescribeProgress() + ToChallengesText(*challengesLog);
  }

  // Plays the action over and over, the process dying one change later each time, until it lives to the end. After
  // each death a new run must find the action whole or not at all.
  void KillAtEveryChange(const std::function<std::function<void()>()>& prepare) {
    const Files start = files.files;
    std::vector<std::string> found;
    for (int changes = 0;; ++changes) {
      DyingFileStore disk;
      disk.files = start;
      StartOn(disk);
      const std::function<void()> act = prepare();
      const Files before = disk.files;
      disk.changesLeft = changes;
      act();
      const bool died = disk.changesLeft == 0;
      const Files after = disk.files;
      if (!died) {
        const std::string none = ProgressOn(before);
        const std::string whole = ProgressOn(after);
        ASSERT_NE(none, whole) << "the action changed nothing";
        for (const std::string& progress : found) EXPECT_TRUE(progress == none || progress == whole) << progress;
        EXPECT_THAT(found, Contains(none));
        // A death after the commit record: the next start finishes the save.
        EXPECT_THAT(found, Contains(whole));
        EXPECT_EQ(disk.files.size(), start.size()) << "something was left beside the six files";
        return;
      }
      found.push_back(ProgressOn(after));
    }
  }
};

TEST_F(InterruptedSaves, APackPurchaseIsPaidAndReceivedOrNeither) {
  KillAtEveryChange([] { return [] { Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest)); }; });
}

TEST_F(InterruptedSaves, ARankUpWithGemsIsPaidAndGrantedOrNeither) {
  KillAtEveryChange([] {
    player->SetGems(50);
    return [] { RankUp::InstantAdvance(*den->FindCreature(VETERAN_READY_CARD)); };
  });
}

TEST_F(InterruptedSaves, AChallengeIsClaimedWhole) {
  KillAtEveryChange([] {
    ChallengesFactory::AddChallenge(ChallengeType::CollectAndGive, 3);
    const std::shared_ptr<Challenge> challenge = challengesLog->activeChallenges.back();
    const ItemId item = dynamic_cast<ChallengeCollect&>(*challenge).itemIds.front();
    InventoryManager::Add(item, 80, -1);
    Challenges::CreditCollected(item, 72);
    ChallengeClaims::StartChallenge(*challenge);
    return [challenge] { ASSERT_TRUE(ChallengeClaims::TakeReward(challenge)); };
  });
}

TEST_F(InterruptedSaves, ABattleIsSettledWhole) {
  KillAtEveryChange([] {
    Game& game = *Match3Sim::Start(JobFactory::GetJob(JobId::Forest_20, 0));
    game.job->allTasksCompleted = true;
    game.job->roundsLeft = 0;
    game.job->coins = 4;
    game.score.xp = 30;
    game.backpack.Put(ItemId::acorn, 6);
    return [&game] { SettleBattle(game); };
  });
}

// The battle notes the difficulty won and the record as it ends; they are written with what the win pays.
TEST_F(InterruptedSaves, AWinIsRecordedWithItsPay) {
  KillAtEveryChange([] {
    Match3Sim& game = *Match3Sim::Start(JobFactory::GetJob(JobId::Forest_20, Game::MAX_JOB_LEVEL));
    game.job->allTasksCompleted = true;
    game.job->roundsLeft = 1;
    game.job->score = 1'000'000;
    game.job->coins = 4;
    return [&game] {
      game.CheckFinish();
      ASSERT_TRUE(game.job->record);
      SettleBattle(game);
    };
  });
}

TEST_F(InterruptedSaves, ACloudCopyIsTakenWhole) {
  Restart();
  const std::string copy = CloudCopy::ToBytes();
  KillAtEveryChange([copy] {
    player->AddCoins(500);
    den->AddCreature(CardId::n_cat_1);
    GameControl::SaveDen();
    return [copy] { CloudCopy::FromBytes(copy)->Take(); };
  });
}

class FailingSaves : public MetaGame {
 protected:
  FailingSaves() {
    BecomeVeteran();
    subscription = GameControl::SaveFailed.Subscribe([this] { ++notices; });
  }

  int notices = 0;
  Notification::Subscription subscription;
};

TEST_F(FailingSaves, ThePlayerIsToldOnceAndTheFilesCatchUpWhole) {
  const int coins = player->GetCoins();
  const int packs = inventory->CountPacks(PackId::p_forest);
  const ShopEntry pack = ShopFactory::Get(ShopEntryId::p_forest);
  files.failWrites = true;
  Purchases::Buy(pack);
  Purchases::Buy(pack);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(GameControl::SavesFailing());

  // The first save that works takes everything that could not be saved before.
  files.failWrites = false;
  GameControl::SaveJobsLog();
  EXPECT_FALSE(GameControl::SavesFailing());
  Restart();
  EXPECT_EQ(player->GetCoins(), coins - 2 * static_cast<int>(pack.price));
  EXPECT_EQ(inventory->CountPacks(PackId::p_forest), packs + 2);

  files.failWrites = true;
  player->AddCoins(1);
  EXPECT_EQ(notices, 2) << "it fails again after a success";
}

TEST_F(FailingSaves, AFileThatCannotBeReadIsLeftAsItIs) {
  LockedFileStore locked;
  locked.files = files.files;
  locked.locked = {"ktc.sav"};
  const std::string den = files.files.at("ktc.sav");
  GameControl::Start({.clock = &clock, .zone = &zone, .files = &locked});
  GameControl::LoadGame();
  inventory->AddPacks(PackId::p_base, 1);
  PackFactory::Open(PackId::p_base);

  EXPECT_TRUE(GameControl::SavesFailing());
  EXPECT_EQ(locked.files.at("ktc.sav"), den);
  EXPECT_FALSE(locked.Exists("ktc.sav.damaged"));
}

}  // namespace
}  // namespace fern
