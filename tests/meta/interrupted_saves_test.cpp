#include <gtest/gtest-spi.h>

#include <iostream>

#include "battle/match3_sim.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/levels/job_factory.h"
#include "meta/challenge_claims.h"
#include "meta/cloud_copy.h"
#include "meta/meta_game.h"
#include "meta/model_store.h"
#include "meta/purchases.h"
#include "meta/rank_up.h"
#include "meta/save_actions.h"
#include "meta/saves/challenges_text.h"
#include "meta/settle_battle.h"

namespace fern {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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
      // A reply lost on its way back: the rename happened all the same.
      if (lies) static_cast<void>(MemoryFileStore::Rename(from, to));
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
  bool lies = false;              // Whether the failing rename is done all the same.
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
  bool IsFolder(const std::string& name) const { return Look(name) == Presence::present && files.at(name) == FOLDER; }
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
    int split = 0;  // Runs that found the action neither whole nor absent, or played on with something else.
  };

  // Fails one rename at each step of the action and of a later save of several files that follows it, each followed
  // by a kill at every later change. The player must be told, and a new run must find the action whole or not at all.
  Tries FailARenameInPlay(const std::function<std::function<void()>()>& prepare, bool lies = false) {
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
        disk.lies = lies;
        const int noticesBefore = notices;
        act();
        SaveALittleOfEverything();
        if (!disk.failed) return tries;
        ++tries.failures;
        // A rename that happened all the same is no failure, once the folder shows it.
        if (!lies) {
          EXPECT_GT(notices, noticesBefore) << "the player was not told";
        }
        const bool died = disk.changesLeft == 0;
        Files left;
        const std::string progress = ProgressOn(disk.files, &left);
        SCOPED_TRACE(testing::Message() << "rename " << failing << " failed, then " << changes << " changes");
        const bool whole = progress == clean.none || progress == clean.whole || progress == clean.followed;
        EXPECT_TRUE(whole) << progress;
        tries.split += whole ? 0 : 1;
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
  Tries FailARenameAsAStartFinishes(const std::function<std::function<void()>()>& prepare, bool lies = false) {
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
      if (disk.Look("kt_commit") != Presence::present) continue;
      const Files left = disk.files;
      for (int failing = 0;; ++failing) {
        bool failed = false;
        for (int changes = 0;; ++changes) {
          DyingFileStore next;
          next.files = left;
          next.renamesBeforeFailure = failing;
          next.changesAfterFailure = changes;
          next.lies = lies;
          const int noticesBefore = notices;
          StartOn(next);
          failed = next.failed;
          if (!failed) break;
          ++tries.failures;
          SCOPED_TRACE(testing::Message() << "killed at " << dying << ", then rename " << failing << " failed, then "
                                          << changes << " changes");
          if (!lies) {
            EXPECT_TRUE(GameControl::SaveFailedSinceStart());
            EXPECT_GT(notices, noticesBefore);
          }
          const bool playsOn = DescribeProgress() + ToChallengesText(*challengesLog) == clean.whole;
          EXPECT_TRUE(playsOn) << "play goes on with the whole action";
          SaveALittleOfEverything();
          const std::string progress = ProgressOn(next.files);
          const bool whole = progress == clean.whole || progress == clean.followed;
          EXPECT_TRUE(whole) << progress;
          tries.split += whole && playsOn ? 0 : 1;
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

INSTANTIATE_TEST_SUITE_P(, FailedRenames, testing::ValuesIn(ACTIONS),
                         [](const auto& action) { return action.param.name; });

// A rename that happens but reports a failure, as when its reply is lost on a network disk: the save that follows, or
// the next start, must act on what the folder holds, not on what it was told.
TEST_P(FailedRenames, ThatHappenedAllTheSameLeaveEachActionWholeOrAbsent) {
  const Tries inPlay = FailARenameInPlay(GetParam().prepare, true);
  const Tries atStart = FailARenameAsAStartFinishes(GetParam().prepare, true);
  std::cout << GetParam().name << ": a rename done but reported failed in " << inPlay.failures + atStart.failures
            << " runs, " << inPlay.split + atStart.split << " of them split\n";
}

// A file that cannot be read at the start (no right to read it, a failing disk, a folder in its place) may hold all
// of the player's progress. The game does not start on a fresh record in its place, which it would show, upload or
// save over the file: it names the file and why, and touches nothing.
TEST_F(InterruptedSaves, AFileThatCannotBeReadStopsTheStartAndTouchesNothing) {
  const Files start = files.files;
  const std::string progress = ProgressOn(start);
  struct Way {
    std::string name;
    void (*spoil)(MemoryFileStore&, const std::string& file);
    std::string error;
  };
  const Way ways[] = {
      {"no right to read it", [](MemoryFileStore& disk, const std::string& file) { disk.forbidden.insert(file); },
       "Permission denied"},
      {"its lookups fail", [](MemoryFileStore& disk, const std::string& file) { disk.lookupsFail.insert(file); },
       "Input/output error"},
      {"a folder in its place",
       [](MemoryFileStore& disk, const std::string& file) {
         disk.files.erase(file);
         disk.folders.insert(file);
       },
       "Is a directory"},
      // Not there at all, as far as anyone knows: a first start, or a file that is gone, cannot be told from one that
      // a failing disk hides.
      {"missing, and its lookups fail",
       [](MemoryFileStore& disk, const std::string& file) {
         disk.files.erase(file);
         disk.lookupsFail.insert(file);
       },
       "Input/output error"},
  };
  for (const Way& way : ways) {
    for (const std::string& file : SIX_FILES) {
      SCOPED_TRACE(file + ": " + way.name);
      MemoryFileStore disk;
      disk.files = start;
      way.spoil(disk, file);
      const Files spoilt = disk.files;
      try {
        StartOn(disk);
        ADD_FAILURE() << "the game started";
      } catch (const GameControl::UnreadableProgress& stop) {
        EXPECT_EQ(stop.path, disk.PathOf(file));
        EXPECT_THAT(stop.what(), HasSubstr(disk.PathOf(file) + " cannot be read (" + way.error + ")"));
        EXPECT_THAT(stop.what(), HasSubstr("move it out of its folder"));
      }
      EXPECT_EQ(disk.files, spoilt) << "a file was touched";
    }
  }
  // Once it can be read again, nothing is lost.
  EXPECT_EQ(ProgressOn(start), progress);
}

// A commit left by the last run whose files waiting beside their own cannot be looked up: it is neither finished nor
// dropped, and the game does not start on it.
TEST_F(InterruptedSaves, ACommitWhoseFilesCannotBeLookedUpStopsTheStart) {
  const Files before = files.files;
  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const Files after = files.files;
  const std::string bought = DescribeProgress() + ToChallengesText(*challengesLog);
  for (const char* failing : {"ktp.sav.next", "kti.sav.next"}) {
    SCOPED_TRACE(failing);
    MemoryFileStore disk;
    disk.files = before;
    disk.files["ktp.sav.next"] = after.at("ktp.sav");
    disk.files["kti.sav.next"] = after.at("kti.sav");
    disk.files["kt_commit"] = "kti.sav\nktp.sav\n";
    disk.lookupsFail = {failing};
    const Files left = disk.files;
    try {
      StartOn(disk);
      ADD_FAILURE() << "the game started";
    } catch (const GameControl::UnreadableProgress& stop) {
      // Moved away, the file would leave the purchase half finished: the player is told to mend it instead.
      EXPECT_EQ(stop.path, disk.PathOf(failing));
      EXPECT_THAT(stop.what(),
                  HasSubstr(disk.PathOf(failing) + ", which it needs, cannot be read (Input/output error)"));
      EXPECT_THAT(stop.what(), Not(HasSubstr("move it out of its folder to start afresh")));
    }
    EXPECT_EQ(disk.files, left) << "a file was touched";
    // With the disk mended, the commit is finished whole.
    EXPECT_EQ(ProgressOn(left), bought);
  }
}

// The files waiting beside their own, as a commit record lists them.
std::string Listing(const Files& files) {
  std::string listing;
  for (const auto& [name, bytes] : files) {
    if (name.ends_with(".next")) listing += name.substr(0, name.size() - 5) + "\n";
  }
  return listing;
}

// The process is killed after an action's commit record is written; at the next start one of the files that the
// record lists is damaged, or cannot be read at all (a folder of its name, say). A damaged one drops the action whole,
// the player is told, and play goes on with what the files hold. One that cannot be read stops the start with the
// folder as it was, and once it reads again the action is finished whole.
TEST_F(InterruptedSaves, ADamagedFileOfACommitDropsTheWholeCommit) {
  const Files start = files.files;
  int tried = 0;
  int split = 0;
  for (const Action& action : ACTIONS) {
    const Clean clean = PlayCleanly(action.prepare);
    for (int dying = 0;; ++dying) {
      DyingFileStore disk;
      disk.files = start;
      StartOn(disk);
      const std::function<void()> act = action.prepare();
      disk.changesLeft = dying;
      act();
      if (disk.changesLeft != 0) break;
      // Once one of them has taken its file's place the old file is gone, and a spoiled sibling cannot be undone.
      if (disk.Look("kt_commit") != Presence::present || disk.files.at("kt_commit") != Listing(disk.files)) continue;
      for (const auto& [name, bytes] : disk.files) {
        if (!name.ends_with(".next")) continue;
        for (const bool readable : {true, false}) {
          SCOPED_TRACE(testing::Message() << action.name << " killed at " << dying << ", " << name
                                          << (readable ? " cut short" : " unreadable"));
          ModelStore next(disk.files);
          if (readable) {
            next.files[name] = "cut sho";
          } else {
            next.unreadable = {name};
            ++tried;
            EXPECT_THROW(StartOn(next), GameControl::UnreadableProgress);
            EXPECT_EQ(next.files, disk.files) << "a file was touched";
            const bool whole = ProgressOn(disk.files) == clean.whole;
            EXPECT_TRUE(whole) << "not finished once it reads";
            split += whole ? 0 : 1;
            continue;
          }
          StartOn(next);
          ++tried;
          EXPECT_TRUE(GameControl::DamagedFilesFound()) << "the player is told";
          const std::string live = DescribeProgress() + ToChallengesText(*challengesLog);
          next.unreadable.clear();
          Files left;
          const std::string progress = ProgressOn(next.files, &left);
          const bool whole =
              (progress == clean.none || progress == clean.whole) && live == progress && !left.contains("kt_commit");
          EXPECT_TRUE(whole) << "found "
                             << (progress == clean.none    ? "none"
                                 : progress == clean.whole ? "whole"
                                                           : progress)
                             << "\nplayed on with " << (live == progress ? "that" : live);
          split += whole ? 0 : 1;
        }
      }
    }
  }
  std::cout << "a damaged file waiting for its rename: " << split << " of " << tried << " actions split\n";
}

// After a power cut the folder keeps what its last sync made sure of, and any subset of the changes made since. Two
// purchases in a row, cut at every step with every subset: each start must find both, the first or neither, and the
// first whenever the game said it was saved. A purchase saves its files with the settings; a setting saves one file.
TEST_F(InterruptedSaves, APowerCutTearsNoSaveAndLosesNoneSaidSaved) {
  const Files start = files.files;
  const auto nextLanguage = [] {
    return [] {
      GameControl::settings->langIdx = (GameControl::settings->langIdx + 1) % Settings::LANGUAGES;
      GameControl::SaveSettings();
    };
  };
  const std::vector<Action> actions = {ACTIONS.at(0), ACTIONS.at(1), {"language_changed", nextLanguage}};
  // What a start finds, the settings included.
  const auto found = [this](const Files& saved) {
    const std::string progress = ProgressOn(saved);
    return progress + GameControl::GetSettingsJson();
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    std::vector<std::string> states;
    {
      DyingFileStore disk;
      disk.files = start;
      StartOn(disk);
      const std::function<void()> buy = action.prepare();
      const Files before = disk.files;
      buy();
      const Files once = disk.files;
      buy();
      states = {found(before), found(once), found(disk.files)};
    }
    ASSERT_NE(states[0], states[1]);
    int tried = 0;
    int torn = 0;
    int lost = 0;
    for (int cutAt = 0;; ++cutAt) {
      ModelStore disk(start);
      StartOn(disk);
      const std::function<void()> buy = action.prepare();
      disk.dieAt = disk.calls + cutAt;
      buy();
      const bool firstSaid = !disk.Died() && !GameControl::SavesFailing();
      buy();
      if (!disk.Died()) break;
      for (const Files& cut : disk.AfterACut()) {
        ++tried;
        const std::string progress = found(cut);
        const bool whole = std::ranges::find(states, progress) != states.end();
        EXPECT_TRUE(whole) << "cut at " << cutAt << ": " << progress;
        torn += whole ? 0 : 1;
        const bool kept = !firstSaid || progress != states[0];
        EXPECT_TRUE(kept) << "cut at " << cutAt << " lost the purchase said saved";
        lost += kept ? 0 : 1;
      }
    }
    std::cout << action.name << ", power cuts over two saves: " << torn << " of " << tried << " torn, " << lost
              << " said saved then lost\n";
  }
}

// A record that keeps refusing to go is set aside under one name, not under a new one at every save.
TEST_F(InterruptedSaves, ARecordThatCannotBeRemovedLeavesOneFileBehind) {
  struct NoUnlinks : MemoryFileStore {
    bool Remove(const std::string& name) override { return name != "kt_commit" && MemoryFileStore::Remove(name); }
  } disk;
  disk.files = files.files;
  StartOn(disk);
  for (int i = 0; i < 4; ++i) Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const std::string bought = DescribeProgress() + ToChallengesText(*challengesLog);
  EXPECT_FALSE(GameControl::SavesFailing());
  int leftovers = 0;
  for (const auto& [name, bytes] : disk.files) leftovers += name.starts_with("kt_commit") ? 1 : 0;
  EXPECT_LE(leftovers, 1);
  EXPECT_EQ(ProgressOn(disk.files), bought);
}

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

  // A file written beside by a save that never got its record, such as one that failed, does not join. This one is
  // not even sound, so it is kept aside for rescue rather than removed.
  Files stale = waiting;
  stale["ktc.sav.next"] = "{}";
  leave("kti.sav\nktp.sav\n", stale);
  EXPECT_EQ(DescribeProgress(), bought);
  EXPECT_EQ(files.files.at("ktc.sav"), before.at("ktc.sav"));
  EXPECT_EQ(files.Read("ktc.sav.next.damaged"), "{}");
  EXPECT_EQ(files.files.size(), 7u);

  // A record from before records listed their files, or one that lists nothing that it knows, finishes every file
  // written beside that is sound.
  for (const std::string record : {"", "kt_other\n../ktp.sav\n"}) {
    leave(record, waiting);
    EXPECT_EQ(DescribeProgress(), bought) << record;
    EXPECT_EQ(files.files.size(), 6u) << record;
  }
}

TEST_F(InterruptedSaves, AFileWrittenBesideThatIsDamagedIsKeptAsideAndTheOldOnesStay) {
  const Files before = files.files;
  const int packs = inventory->CountPacks(PackId::p_forest);
  const int coins = player->GetCoins();
  Purchases::Buy(ShopFactory::Get(ShopEntryId::p_forest));
  const Files after = files.files;
  files.files = before;
  files.files["ktp.sav.next"] = after.at("ktp.sav");
  files.files["kti.sav.next"] = "cut sho";
  files.files["kt_commit"] = "kti.sav\nktp.sav\n";
  Restart();

  // Neither the pack nor its price.
  EXPECT_TRUE(GameControl::DamagedFilesFound());
  EXPECT_EQ(files.Read("kti.sav.next.damaged"), "cut sho");
  EXPECT_EQ(files.Read("ktp.sav.next.damaged"), after.at("ktp.sav"));
  EXPECT_EQ(files.files.at("kti.sav"), before.at("kti.sav"));
  EXPECT_EQ(inventory->CountPacks(PackId::p_forest), packs);
  EXPECT_EQ(player->GetCoins(), coins);
  EXPECT_NE(files.Look("kt_commit"), Presence::present);
}

// A folder in place of the commit record cannot be read: it may stand for a commit whose record the disk lost. The
// game does not start on it, and touches nothing; once it is moved out, saving goes on.
TEST_F(InterruptedSaves, ARecordInTheWayStopsTheStartAndTouchesNothing) {
  FolderInTheWay disk;
  disk.files = files.files;
  disk.files["kt_commit"] = FolderInTheWay::FOLDER;
  const Files left = disk.files;
  try {
    StartOn(disk);
    ADD_FAILURE() << "the game started";
  } catch (const GameControl::UnreadableProgress& stop) {
    EXPECT_EQ(stop.path, disk.PathOf("kt_commit"));
    EXPECT_THAT(stop.what(), HasSubstr("the last save is not finished, and " + disk.PathOf("kt_commit")));
    EXPECT_THAT(stop.what(), HasSubstr("Make that file readable and start the game again"));
  }
  EXPECT_EQ(disk.files, left) << "a file was touched";

  disk.files.erase("kt_commit");
  StartOn(disk);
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
                                      "rename kts.sav.next", "sync", "remove kt_commit", "sync"));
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

// A record read again during play, as taking a cloud copy does, is read as it was last saved, though that save has
// not reached its file yet.
TEST_F(FailingSaves, ARecordReadAgainFindsWhatWaitsToBeSaved) {
  const int coins = player->GetCoins();
  const int packs = inventory->CountPacks(PackId::p_forest);
  const ShopEntry pack = ShopFactory::Get(ShopEntryId::p_forest);
  files.failWrites = true;
  Purchases::Buy(pack);
  GameControl::LoadInventory();
  EXPECT_EQ(inventory->CountPacks(PackId::p_forest), packs + 1);

  files.failWrites = false;
  GameControl::SavePlayer();
  Restart();
  EXPECT_EQ(player->GetCoins(), coins - static_cast<int>(pack.price));
  EXPECT_EQ(inventory->CountPacks(PackId::p_forest), packs + 1);
}

TEST_F(FailingSaves, AFileThatCannotBeReadIsLeftAsItIsAndTheGameDoesNotStart) {
  LockedFileStore locked;
  locked.files = files.files;
  locked.locked = {"ktc.sav"};
  const Files before = files.files;
  const std::string progress = DescribeProgress();
  EXPECT_THROW(GameControl::Start({.clock = &clock, .zone = &zone, .files = &locked}), GameControl::UnreadableProgress);
  EXPECT_EQ(locked.files, before) << "not a file was touched";

  // Once it can be read again, the game goes on from where it was.
  files.files = locked.files;
  Restart();
  EXPECT_EQ(DescribeProgress(), progress);
  EXPECT_FALSE(GameControl::SavesFailing());
}

}  // namespace
}  // namespace fern
