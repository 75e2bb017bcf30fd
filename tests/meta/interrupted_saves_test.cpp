#include <iostream>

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

// The disk of a process that is killed after a number of changes: from then on nothing reaches it. One of its renames
// may fail first, as on a disk that reports an error.
struct DyingFileStore : MemoryFileStore {
  bool Write(const std::string& name, std::string_view bytes) override {
    return Outlive() && MemoryFileStore::Write(name, bytes);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (changesLeft != 0 && renamesBeforeFailure == 0) {
      renamesBeforeFailure = -1;
      failed = true;
      changesLeft = changesAfterFailure;
      return false;
    }
    if (renamesBeforeFailure > 0) --renamesBeforeFailure;
    return Outlive() && MemoryFileStore::Rename(from, to);
  }
  bool Remove(const std::string& name) override { return Outlive() && MemoryFileStore::Remove(name); }

  // The dead process never learns that its changes were lost.
  bool Outlive() {
    if (changesLeft == 0) return false;
    if (changesLeft > 0) --changesLeft;
    return true;
  }

  int changesLeft = -1;           // Below 0, it lives on.
  int renamesBeforeFailure = -1;  // Below 0, no rename fails.
  int changesAfterFailure = -1;   // How long it lives on after the failure; below 0, to the end.
  bool failed = false;
};

// An unreadable file, as one without the right to read it.
struct LockedFileStore : MemoryFileStore {
  std::optional<std::string> Read(const std::string& name) const override {
    return locked.contains(name) ? std::nullopt : MemoryFileStore::Read(name);
  }
  std::set<std::string> locked;
};

// A record that cannot be read or removed, such as a folder of its name.
struct FolderInTheWay : MemoryFileStore {
  bool IsFolder(const std::string& name) const { return Exists(name) && files.at(name) == FOLDER; }
  std::optional<std::string> Read(const std::string& name) const override {
    return IsFolder(name) ? std::nullopt : MemoryFileStore::Read(name);
  }
  bool Remove(const std::string& name) override { return !IsFolder(name) && MemoryFileStore::Remove(name); }
  bool Write(const std::string& name, std::string_view bytes) override {
    return !IsFolder(name) && MemoryFileStore::Write(name, bytes);
  }
  static constexpr std::string_view FOLDER = "a folder";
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
  std::string ProgressOn(const Files& saved, Files* left = nullptr) {
    DyingFileStore disk;
    disk.files = saved;
    StartOn(disk);
    if (left) *left = disk.files;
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

  // How many runs a failed rename was tried in, and how many of them were then killed.
  struct Tries {
    int failures = 0;
    int kills = 0;
  };

  // Fails one rename at each step of the action and of a later save of several files that follows it, each followed
  // by a kill at every later change. The player must be told, and a new run must find the action whole or not at all.
  Tries FailARenameInPlay(const std::function<std::function<void()>()>& prepare) {
    const Files start = files.files;
    const Clean clean = PlayCleanly(prepare);
    Tries tries;
    for (int failing = 0;; ++failing) {
      for (int changes = 0;; ++changes) {
        DyingFileStore disk;
        disk.files = start;
        StartOn(disk);
        const std::function<void()> act = prepare();
        disk.renamesBeforeFailure = failing;
        disk.changesAfterFailure = changes;
        const int noticesBefore = notices;
        act();
        SaveALittleOfEverything();
        if (!disk.failed) return tries;
        ++tries.failures;
        EXPECT_GT(notices, noticesBefore) << "the player was not told";
        const bool died = disk.changesLeft == 0;
        Files left;
        const std::string progress = ProgressOn(disk.files, &left);
        SCOPED_TRACE(testing::Message() << "rename " << failing << " failed, then " << changes << " changes");
        EXPECT_TRUE(progress == clean.none || progress == clean.whole || progress == clean.followed) << progress;
        if (!died) {
          // The save that came after finished the one that failed.
          EXPECT_EQ(progress, clean.followed);
          EXPECT_EQ(left.size(), start.size()) << "something was left beside the six files";
          break;
        }
        ++tries.kills;
      }
    }
  }

  // Kills the action at every change after its commit record is written; the next start then has one of its renames
  // fail at each step, and is killed at every later change of the start and of a save that follows. The player must
  // be told, play must go on with the whole action, and a new run must find it whole.
  Tries FailARenameAsAStartFinishes(const std::function<std::function<void()>()>& prepare) {
    const Files start = files.files;
    const Clean clean = PlayCleanly(prepare);
    Tries tries;
    for (int dying = 0;; ++dying) {
      DyingFileStore disk;
      disk.files = start;
      StartOn(disk);
      const std::function<void()> act = prepare();
      disk.changesLeft = dying;
      act();
      if (disk.changesLeft != 0) return tries;
      if (!disk.Exists("kt_commit")) continue;
      const Files left = disk.files;
      for (int failing = 0;; ++failing) {
        bool failed = false;
        for (int changes = 0;; ++changes) {
          DyingFileStore next;
          next.files = left;
          next.renamesBeforeFailure = failing;
          next.changesAfterFailure = changes;
          const int noticesBefore = notices;
          StartOn(next);
          failed = next.failed;
          if (!failed) break;
          ++tries.failures;
          SCOPED_TRACE(testing::Message() << "killed at " << dying << ", then rename " << failing << " failed, then "
                                          << changes << " changes");
          EXPECT_TRUE(GameControl::SaveFailedSinceStart());
          EXPECT_GT(notices, noticesBefore);
          EXPECT_EQ(DescribeProgress() + ToChallengesText(*challengesLog), clean.whole) << "play goes on without it";
          SaveALittleOfEverything();
          const std::string progress = ProgressOn(next.files);
          EXPECT_TRUE(progress == clean.whole || progress == clean.followed) << progress;
          if (next.changesLeft != 0) {
            EXPECT_EQ(progress, clean.followed);
            break;
          }
          ++tries.kills;
        }
        if (!failed) break;
      }
    }
  }

 private:
  struct Clean {
    std::string none, whole, followed;
  };

  // What a new run finds before the action, after it, and after the save that follows it, when nothing fails.
  Clean PlayCleanly(const std::function<std::function<void()>()>& prepare) {
    DyingFileStore disk;
    disk.files = files.files;
    StartOn(disk);
    const std::function<void()> act = prepare();
    const Files before = disk.files;
    act();
    const Files acted = disk.files;
    SaveALittleOfEverything();
    const Files followed = disk.files;
    const Clean clean = {ProgressOn(before), ProgressOn(acted), ProgressOn(followed)};
    EXPECT_NE(clean.none, clean.whole) << "the action changed nothing";
    return clean;
  }

  // A later action that saves several files, the files of the action among them.
  static void SaveALittleOfEverything() {
    const GameControl::SaveTogether together;
    player->AddCoins(7);
    GameControl::SaveDen();
    GameControl::SaveInventory();
    GameControl::SaveJobsLog();
    GameControl::SaveChallenges();
  }

  int notices = 0;
  Notification::Subscription subscription = GameControl::SaveFailed.Subscribe([this] { ++notices; });
};

// Each of the actions that save several files together: it readies the game, and gives the action itself.
using Prepare = std::function<std::function<void()>()>;

std::function<void()> APackPurchase() {
  return [] { Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest)); };
}

std::function<void()> AnEnergyPurchase() {
  return [] { ASSERT_TRUE(Purchases::BuyEnergy(Purchases::ONE_ENERGY)); };
}

std::function<void()> ARankUpWithCoins() {
  return [] { ASSERT_TRUE(RankUp::AddStar(*den->FindCreature(VETERAN_READY_CARD))); };
}

std::function<void()> ARankUpWithGems() {
  player->SetGems(50);
  return [] { RankUp::InstantAdvance(*den->FindCreature(VETERAN_READY_CARD)); };
}

std::function<void()> AChallengeClaim() {
  ChallengesFactory::AddChallenge(ChallengeType::CollectAndGive, 3);
  const std::shared_ptr<Challenge> challenge = challengesLog->activeChallenges.back();
  const ItemId item = dynamic_cast<ChallengeCollect&>(*challenge).itemIds.front();
  InventoryManager::Add(item, 80, -1);
  Challenges::CreditCollected(item, 72);
  ChallengeClaims::StartChallenge(*challenge);
  return [challenge] { ASSERT_TRUE(ChallengeClaims::TakeReward(challenge)); };
}

std::function<void()> ABattleSettled() {
  Game& game = *Match3Sim::Start(JobFactory::GetJob(JobId::Forest_20, 0));
  game.job->allTasksCompleted = true;
  game.job->roundsLeft = 0;
  game.job->coins = 4;
  game.score.xp = 30;
  game.backpack.Put(ItemId::acorn, 6);
  return [&game] { SettleBattle(game); };
}

std::function<void()> APackOpened() {
  inventory->AddPacks(PackId::p_base, 1);
  GameControl::SaveInventory();
  return [] { PackFactory::Open(PackId::p_base); };
}

std::function<void()> ACloudCopyTaken() {
  const std::string copy = CloudCopy::ToBytes();
  player->AddCoins(500);
  den->AddCreature(CardId::n_cat_1);
  GameControl::SaveDen();
  return [copy] { CloudCopy::FromBytes(copy)->Take(); };
}

TEST_F(InterruptedSaves, APackPurchaseIsPaidAndReceivedOrNeither) { KillAtEveryChange(APackPurchase); }

TEST_F(InterruptedSaves, ARankUpWithGemsIsPaidAndGrantedOrNeither) { KillAtEveryChange(ARankUpWithGems); }

TEST_F(InterruptedSaves, AChallengeIsClaimedWhole) { KillAtEveryChange(AChallengeClaim); }

TEST_F(InterruptedSaves, ABattleIsSettledWhole) { KillAtEveryChange(ABattleSettled); }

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

struct Action {
  std::string name;
  Prepare prepare;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class FailedRenames : public InterruptedSaves, public testing::WithParamInterface<Action> {};

TEST_P(FailedRenames, LeaveEachActionWholeOrAbsentAndThePlayerTold) {
  const Tries inPlay = FailARenameInPlay(GetParam().prepare);
  const Tries atStart = FailARenameAsAStartFinishes(GetParam().prepare);
  EXPECT_GT(inPlay.kills, 0);
  EXPECT_GT(atStart.kills, 0);
  std::cout << GetParam().name << ": a rename failed in play in " << inPlay.failures << " runs, " << inPlay.kills
            << " of them killed after; as a start finished in " << atStart.failures << " runs, " << atStart.kills
            << " of them killed after\n";
}

INSTANTIATE_TEST_SUITE_P(
    , FailedRenames,
    testing::Values(Action{"pack_purchase", APackPurchase}, Action{"energy_purchase", AnEnergyPurchase},
                    Action{"rank_up_with_coins", ARankUpWithCoins}, Action{"rank_up_with_gems", ARankUpWithGems},
                    Action{"challenge_claim", AChallengeClaim}, Action{"battle_settled", ABattleSettled},
                    Action{"pack_opened", APackOpened}, Action{"cloud_copy_taken", ACloudCopyTaken}),
    [](const auto& action) { return action.param.name; });

TEST_F(InterruptedSaves, ARecordFinishesOnlyWhatItLists) {
  const Files before = files.files;
  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const std::string bought = DescribeProgress();
  const Files after = files.files;
  const auto leave = [&](const std::string& record, const Files& beside) {
    files.files = before;
    for (const auto& [name, text] : beside) files.files[name] = text;
    files.files["kt_commit"] = record;
    Restart();
  };
  const Files waiting = {{"ktp.sav.next", after.at("ktp.sav")}, {"kti.sav.next", after.at("kti.sav")}};

  leave("kti.sav\nktp.sav\n", waiting);
  EXPECT_EQ(DescribeProgress(), bought);
  EXPECT_EQ(files.files.size(), 6u);

  // A file written beside by a save that never got its record, such as one that failed, does not join.
  Files stale = waiting;
  stale["ktc.sav.next"] = "{}";
  leave("kti.sav\nktp.sav\n", stale);
  EXPECT_EQ(DescribeProgress(), bought);
  EXPECT_EQ(files.files.at("ktc.sav"), before.at("ktc.sav"));
  EXPECT_EQ(files.files.size(), 6u);

  // A record from before records listed their files, or one that lists nothing that it knows, finishes every file
  // written beside that is sound.
  for (const std::string record : {"", "kt_other\n../ktp.sav\n"}) {
    leave(record, waiting);
    EXPECT_EQ(DescribeProgress(), bought) << record;
    EXPECT_EQ(files.files.size(), 6u) << record;
  }
}

TEST_F(InterruptedSaves, AFileWrittenBesideThatIsDamagedIsKeptAsideAndTheOldOneStays) {
  const Files before = files.files;
  const int packs = inventory->CountPacks(PackId::p_forest);
  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const int coins = player->GetCoins();
  const Files after = files.files;
  files.files = before;
  files.files["ktp.sav.next"] = after.at("ktp.sav");
  files.files["kti.sav.next"] = "cut sho";
  files.files["kt_commit"] = "kti.sav\nktp.sav\n";
  Restart();

  EXPECT_TRUE(GameControl::DamagedFilesFound());
  EXPECT_EQ(files.Read("kti.sav.next.damaged"), "cut sho");
  EXPECT_EQ(files.files.at("kti.sav"), before.at("kti.sav"));
  EXPECT_EQ(inventory->CountPacks(PackId::p_forest), packs);
  EXPECT_EQ(player->GetCoins(), coins);
  EXPECT_FALSE(files.Exists("kt_commit"));
}

TEST_F(InterruptedSaves, ARecordInTheWayIsMovedAsideAndSavingGoesOn) {
  FolderInTheWay disk;
  disk.files = files.files;
  disk.files["kt_commit"] = FolderInTheWay::FOLDER;
  StartOn(disk);
  EXPECT_FALSE(disk.Exists("kt_commit"));
  EXPECT_TRUE(disk.Exists("kt_commit.damaged"));

  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const std::string bought = DescribeProgress() + ToChallengesText(*challengesLog);
  EXPECT_FALSE(GameControl::SaveFailedSinceStart());
  EXPECT_EQ(ProgressOn(disk.files), bought);
}

// After a power cut the folder holds only what was synced, in any order. The record must follow its files, and the
// renames must follow the record and come before its removal.
TEST_F(InterruptedSaves, TheFolderIsSyncedWhereTheOrderMatters) {
  struct Journal : MemoryFileStore {
    bool Write(const std::string& name, std::string_view bytes) override {
      steps.push_back("write " + name);
      return MemoryFileStore::Write(name, bytes);
    }
    bool Rename(const std::string& from, const std::string& to) override {
      steps.push_back("rename " + from);
      return MemoryFileStore::Rename(from, to);
    }
    bool Remove(const std::string& name) override {
      steps.push_back("remove " + name);
      return MemoryFileStore::Remove(name);
    }
    bool SyncFolder() override {
      steps.push_back("sync");
      return true;
    }
    std::vector<std::string> steps;
  } disk;
  disk.files = files.files;
  StartOn(disk);
  disk.steps.clear();
  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));

  EXPECT_THAT(disk.steps, ElementsAre("write kti.sav.next", "write ktp.sav.next", "write kts.sav.next", "sync",
                                      "write kt_commit", "sync", "rename kti.sav.next", "rename ktp.sav.next",
                                      "rename kts.sav.next", "sync", "remove kt_commit"));
}

TEST_F(InterruptedSaves, AnActionCutShortByAnExceptionSavesNothingOfItself) {
  const std::string before = DescribeProgress();
  try {
    const GameControl::SaveTogether together;
    player->SetCoins(player->GetCoins() - 500);
    GameControl::SavePlayer();
    throw std::runtime_error("before the goods");
  } catch (const std::runtime_error&) {
  }
  GameControl::SaveChallenges();
  Restart();
  EXPECT_EQ(DescribeProgress(), before);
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

  // The other files go on being saved.
  player->AddCoins(25);
  const int coins = player->GetCoins();
  const int packs = inventory->CountPacks(PackId::p_base);
  EXPECT_TRUE(GameControl::SavesFailing());
  GameControl::Start({.clock = &clock, .zone = &zone, .files = &locked});
  GameControl::LoadGame();
  EXPECT_EQ(player->GetCoins(), coins);
  EXPECT_EQ(inventory->CountPacks(PackId::p_base), packs);
  EXPECT_EQ(locked.files.at("ktc.sav"), den);
}

}  // namespace
}  // namespace fern
