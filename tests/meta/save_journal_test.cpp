#include "meta/saves/save_journal.h"

#include <iostream>
#include <memory>
#include <set>
#include <tuple>

#include "meta/model_store.h"
#include "meta/save_actions.h"

namespace fern {
namespace {

using Files = ModelStore::Files;

// A text is sound when it is whole: a cut one loses its last line's end.
bool Sound(const std::string&, std::string_view text) { return !text.empty() && text.back() == '\n'; }

// What a run of the journal on the folder sees of the six files, as one text.
std::string View(const SaveJournal& journal) {
  std::string view;
  for (const std::string& name : SIX_FILES) view += name + ": " + journal.Read(name).value_or("(none)") + "|";
  return view;
}

std::string View(const Files& files) {
  std::string view;
  for (const std::string& name : SIX_FILES) {
    view += name + ": " + (files.contains(name) ? files.at(name) : "(none)") + "|";
  }
  return view;
}

// The files of an action as the game saves them, before and after: the files that it changed are the ones that it
// commits together.
struct Commit {
  Files before;
  std::map<std::string, std::string> texts;
};

class TheJournal : public MetaGame {
 protected:
  TheJournal() { BecomeVeteran(); }

  Commit Recorded(const Prepare& prepare) {
    const std::function<void()> act = prepare();
    Commit commit{.before = files.files};
    act();
    for (const auto& [name, text] : files.files) {
      if (!commit.before.contains(name) || commit.before.at(name) != text) commit.texts[name] = text;
    }
    // The settings' stamp is left as it was on a clock that stands still, so some actions change one file only.
    EXPECT_GE(commit.texts.size(), 1u);
    return commit;
  }
};

// The same commit with a short text for each file, old and new: the journal sees only which files change and whether
// a text is whole, and short texts make the many folders cheap to copy.
Commit Shortened(const Commit& commit) {
  Commit shortened;
  for (const auto& [name, text] : commit.before) shortened.before[name] = name + " old\n";
  for (const auto& [name, text] : commit.texts) shortened.texts[name] = name + " new\n";
  return shortened;
}

// The state that a run may have left the folder in, and what it was told of its two commits.
struct Ending {
  Files folder;
  bool firstSaved = false;
  bool secondSaved = false;
  auto operator<=>(const Ending&) const = default;
};

// What commit follows the action's: one of every file, or one of a single file that the action did not change (for an
// action of one file, two such commits in a row).
enum class Later { everyFile, oneFile };

// Plays the action's commit and a later one, with one call failing (or done and reported failed) at each step, then
// the process killed, or the power cut with each subset of the changes since the last sync, at every later step. Then
// starts on each folder that was left: with one fault at each step of the start, and with a kill or a cut at every
// step of the start, with or without a fault before it; then another start on what that left, and a kill or a cut at
// each of its steps too, and a last start. Every start must find the action whole or absent, and present once its
// commit said that it was saved; a start that refuses has changed nothing, and the start after it is the one that
// counts.
class CommitOfEachAction : public TheJournal, public testing::WithParamInterface<std::tuple<Action, Later>> {};

TEST_P(CommitOfEachAction, StaysWholeOrAbsentWhateverFails) {
  const auto& [action, laterKind] = GetParam();
  Restart();
  const Commit commit = Shortened(Recorded(action.prepare));
  std::map<std::string, std::string> later;
  for (const std::string& name : SIX_FILES) {
    later[name] = (commit.texts.contains(name) ? commit.texts.at(name) : commit.before.at(name)) + "later\n";
  }
  if (laterKind == Later::oneFile) {
    const auto other = std::ranges::find_if(SIX_FILES, [&](const auto& name) { return !commit.texts.contains(name); });
    const std::string name = other == SIX_FILES.end() ? SIX_FILES.front() : *other;
    later = {{name, later.at(name)}};
  }
  Files once = commit.before;
  for (const auto& [name, text] : commit.texts) once[name] = text;
  Files twice = once;
  for (const auto& [name, text] : later) twice[name] = text;
  const std::vector<std::string> states = {View(commit.before), View(once), View(twice)};

  // Which of the three each file holds, for the messages: "0 1 ? ...".
  const auto Generations = [&](const SaveJournal& journal) {
    std::string generations;
    for (const std::string& name : SIX_FILES) {
      const std::optional<std::string> text = journal.Read(name);
      const Files* kinds[] = {&commit.before, &once, &twice};
      char generation = '?';
      for (int g = 2; g >= 0; --g) {
        if (text && kinds[g]->contains(name) && kinds[g]->at(name) == *text) generation = static_cast<char>('0' + g);
      }
      generations += std::string(1, generation) + " ";
    }
    return generations;
  };
  const auto Names = [](const Files& folder) {
    std::string names;
    for (const auto& [name, text] : folder) names += name + " ";
    return names;
  };
  // Adds what the store holds once the process is gone: all of it after a kill, or any of it after a cut.
  const auto Left = [](const ModelStore& disk, Ending ending, std::set<Ending>& into) {
    ending.folder = disk.files;
    into.insert(ending);
    if (!disk.Died()) return;
    for (Files& cut : disk.AfterACut()) {
      ending.folder = std::move(cut);
      into.insert(ending);
    }
  };

  // The runs, each with one fault at `faultAt` (none at -1), and dying at `dieAt` (never at -1).
  std::set<Ending> endings;
  int runs = 0;
  const auto run = [&](int faultAt, ModelStore::Fault fault, int dieAt) {
    ModelStore disk(commit.before);
    SaveJournal journal(disk, SIX_FILES, Sound);
    journal.Recover();
    const int base = disk.calls;
    disk.faultAt = faultAt < 0 ? -1 : base + faultAt;
    disk.fault = fault;
    disk.dieAt = dieAt < 0 ? -1 : base + dieAt;
    Ending ending;
    ending.firstSaved = journal.Commit(commit.texts);
    ending.secondSaved = journal.Commit(later);
    ++runs;
    Left(disk, ending, endings);
    return std::tuple(disk.Died(), disk.calls - base);
  };
  const auto dyingAtEveryStepFrom = [&](int faultAt, ModelStore::Fault fault) {
    for (int dieAt = faultAt + 1; std::get<0>(run(faultAt, fault, dieAt)); ++dieAt) {
    }
  };
  const ModelStore::Fault FAULTS[] = {ModelStore::Fault::fails, ModelStore::Fault::doneButReportedFailed};
  run(-1, ModelStore::Fault::fails, -1);
  dyingAtEveryStepFrom(-1, ModelStore::Fault::fails);
  for (const ModelStore::Fault fault : FAULTS) {
    for (int faultAt = 0; std::get<1>(run(faultAt, fault, -1)) > faultAt; ++faultAt)
      dyingAtEveryStepFrom(faultAt, fault);
  }

  int starts = 0;
  int killed = 0;
  int split = 0;
  int lost = 0;
  // Judges what a start found, when it did not refuse.
  const auto judge = [&](const Ending& ending, const SaveJournal& journal, const std::string& how) {
    ++starts;
    const auto state = std::ranges::find(states, View(journal)) - states.begin();
    const bool whole = state < 3 && (!ending.firstSaved || state >= 1) && (!ending.secondSaved || state == 2);
    split += state == 3 ? 1 : 0;
    lost += state < 3 && !whole ? 1 : 0;
    EXPECT_TRUE(whole) << how << ": saw " << Generations(journal) << "; saved " << ending.firstSaved
                       << ending.secondSaved << "; left " << Names(ending.folder);
    return whole;
  };
  // A start on the folder, with a fault at `faultAt` and dying at `dieAt` (-1 for none). Its store afterwards.
  struct Start {
    std::unique_ptr<ModelStore> disk;
    std::unique_ptr<SaveJournal> journal;
    SaveJournal::Recovery recovery;
  };
  const auto start = [](const Files& folder, int faultAt, ModelStore::Fault fault, int dieAt) {
    Start started{std::make_unique<ModelStore>(folder)};
    started.disk->faultAt = faultAt;
    started.disk->fault = fault;
    started.disk->dieAt = dieAt;
    started.journal = std::make_unique<SaveJournal>(*started.disk, SIX_FILES, Sound);
    started.recovery = started.journal->Recover();
    started.disk->faultAt = -1;
    return started;
  };
  // A start that refuses changed nothing, and says so.
  const auto refused = [](const Ending& ending, const Start& started) {
    if (!started.journal->Refusing()) return false;
    EXPECT_FALSE(started.recovery.finished) << "the player is told";
    EXPECT_FALSE(started.recovery.unreadable.empty());
    EXPECT_EQ(started.disk->files, ending.folder) << "a start that refuses changes nothing";
    return true;
  };

  // Left by a start that was killed or cut, and by the start after that one.
  std::set<Ending> leftOnce;
  std::set<Ending> leftTwice;
  for (const Ending& ending : endings) {
    for (const ModelStore::Fault fault : FAULTS) {
      for (int faultAt = -1;; ++faultAt) {
        Start first = start(ending.folder, faultAt, fault, -1);
        if (faultAt >= 0 && first.disk->calls <= faultAt) break;
        const bool refusing = refused(ending, first);
        const std::string seen = View(*first.journal);
        const std::string how =
            "start faulted at " + std::to_string(faultAt) + " (" + std::to_string(static_cast<int>(fault)) + ")";
        if (!refusing) judge(ending, *first.journal, how);

        // What the next start finds, and leaves.
        Start next = start(first.disk->files, -1, fault, -1);
        judge(ending, *next.journal, how + ", then the next");
        EXPECT_TRUE(refusing || View(*next.journal) == seen) << how << ": the next start saw otherwise";
        EXPECT_TRUE(next.recovery.finished && next.recovery.damaged.empty());
        // Whatever a start cannot finish it says.
        if (first.recovery.finished && first.recovery.damaged.empty()) {
          int leftovers = 0;
          for (const auto& [name, text] : next.disk->files) leftovers += name.starts_with("kt_commit") ? 1 : 0;
          EXPECT_LE(leftovers, 1) << "a record left, or more than one set aside";
          for (const std::string& name : SIX_FILES) EXPECT_FALSE(next.disk->files.contains(name + ".next")) << name;
        }

        // And killed or cut at every later step.
        for (int dieAt = faultAt + 1;; ++dieAt) {
          const Start dying = start(ending.folder, faultAt, fault, dieAt);
          if (!dying.disk->Died()) break;
          ++killed;
          Left(*dying.disk, ending, leftOnce);
        }
      }
    }
  }
  for (const Ending& ending : leftOnce) {
    const Start next = start(ending.folder, -1, ModelStore::Fault::fails, -1);
    judge(ending, *next.journal, "the start after a start killed or cut");
    for (int dieAt = 0;; ++dieAt) {
      const Start dying = start(ending.folder, -1, ModelStore::Fault::fails, dieAt);
      if (!dying.disk->Died()) break;
      ++killed;
      Left(*dying.disk, ending, leftTwice);
    }
  }
  for (const Ending& ending : leftTwice) {
    const Start last = start(ending.folder, -1, ModelStore::Fault::fails, -1);
    judge(ending, *last.journal, "the start after two starts killed or cut");
  }
  std::cout << action.name << (laterKind == Later::oneFile ? " then one file" : " then every file") << ": " << runs
            << " runs, " << endings.size() + leftOnce.size() + leftTwice.size() << " folders left, " << starts
            << " starts on them and " << killed << " more killed or cut; " << split << " found the action split, "
            << lost << " found lost what was said saved\n";
}

INSTANTIATE_TEST_SUITE_P(, CommitOfEachAction,
                         testing::Combine(testing::ValuesIn(ACTIONS),
                                          testing::Values(Later::everyFile, Later::oneFile)),
                         [](const auto& param) {
                           return std::get<0>(param.param).name +
                                  (std::get<1>(param.param) == Later::oneFile ? "_then_one_file" : "_then_every_file");
                         });

// One listed file that is damaged drops the whole commit: each of its files is kept aside and the old ones stay,
// though the others are sound.
TEST_F(TheJournal, DropsACommitWholeForOneDamagedFile) {
  ModelStore disk(Files{{"kti.sav", "packs 1\n"}, {"ktp.sav", "coins 400\n"}});
  disk.files["kti.sav.next"] = "packs 2";
  disk.files["ktp.sav.next"] = "coins 0\n";
  disk.files["kt_commit"] = "kti.sav\nktp.sav\n";
  SaveJournal journal(disk, SIX_FILES, Sound);

  const SaveJournal::Recovery recovery = journal.Recover();
  EXPECT_THAT(recovery.damaged, ElementsAre("kti.sav"));
  EXPECT_THAT(recovery.unreadable, IsEmpty());
  EXPECT_EQ(journal.Read("kti.sav"), "packs 1\n");
  EXPECT_EQ(journal.Read("ktp.sav"), "coins 400\n");
  EXPECT_EQ(disk.files.at("ktp.sav.next.damaged"), "coins 0\n");
  EXPECT_EQ(disk.files.at("kti.sav.next.damaged"), "packs 2");
  EXPECT_FALSE(disk.files.contains("kt_commit"));
}

// A commit left to drop: `kti.sav.next` damaged, none in place yet.
const Files LEFT_TO_DROP = {{"kti.sav", "packs 1\n"},
                            {"ktp.sav", "coins 400\n"},
                            {"kti.sav.next", "packs 2"},
                            {"ktp.sav.next", "coins 0\n"},
                            {"kt_commit", "kti.sav\nktp.sav\n"}};

// Where the damaged text lies, by name, once the starts are done: it is never lost.
std::vector<std::string> WhereLies(const Files& folder, const std::string& text) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : folder) {
    if (bytes == text) names.push_back(name);
  }
  return names;
}

// The drop killed, or the power cut, at each of its steps: the next start finds the old files, never the sound half of
// the commit in place, and the damaged file is somewhere still.
TEST_F(TheJournal, ADropKilledOrCutAnywhereLeavesNoneOfTheCommit) {
  int tried = 0;
  for (int dieAt = 0;; ++dieAt) {
    ModelStore dying(LEFT_TO_DROP);
    dying.dieAt = dieAt;
    SaveJournal(dying, SIX_FILES, Sound).Recover();
    if (!dying.Died()) break;
    std::vector<Files> left = dying.AfterACut();
    left.push_back(dying.files);
    for (const Files& folder : left) {
      ++tried;
      ModelStore disk(folder);
      SaveJournal journal(disk, SIX_FILES, Sound);
      journal.Recover();
      EXPECT_EQ(journal.Read("kti.sav"), "packs 1\n") << "died at " << dieAt;
      EXPECT_EQ(journal.Read("ktp.sav"), "coins 400\n") << "died at " << dieAt;
      EXPECT_THAT(WhereLies(disk.files, "packs 2"), testing::SizeIs(1)) << "died at " << dieAt;
      EXPECT_FALSE(disk.files.contains("kt_commit"));
    }
  }
  EXPECT_GT(tried, 4);
}

// A damaged file that cannot be moved aside stays where it is, through every later start, whether its commit is
// dropped or finished without it.
TEST_F(TheJournal, ADamagedFileThatCannotBeKeptAsideIsNeverDeleted) {
  struct NothingMovesAside : ModelStore {
    using ModelStore::ModelStore;
    bool Rename(const std::string& from, const std::string& to) override {
      return !to.ends_with(".damaged") && ModelStore::Rename(from, to);
    }
  };
  Files begun = LEFT_TO_DROP;
  begun.erase("ktp.sav.next");
  begun["ktp.sav"] = "coins 0\n";
  for (const Files& start : {LEFT_TO_DROP, begun}) {
    NothingMovesAside disk(start);
    for (int run = 0; run < 3; ++run) {
      SaveJournal journal(disk, SIX_FILES, Sound);
      journal.Recover();
      EXPECT_EQ(journal.Read("kti.sav"), "packs 1\n");
      EXPECT_EQ(disk.files.at("kti.sav.next"), "packs 2") << "run " << run;
      EXPECT_TRUE(journal.Commit({{"ktj.sav", "jobs\n"}}));
    }
  }
}

// A lookup that fails, or a read that fails of a file that is there, on the record or on a file that it lists: the
// start says which and why, changes nothing and refuses to write; once the disk answers again, the next start
// finishes the commit whole. The same on a file beside its own that no record lists only leaves that file be.
TEST_F(TheJournal, AStartThatCannotLookAtItsCommitChangesNothing) {
  const Files left = {{"kti.sav", "packs 1\n"},      {"ktp.sav", "coins 400\n"},          {"kti.sav.next", "packs 2\n"},
                      {"ktp.sav.next", "coins 0\n"}, {"kt_commit", "kti.sav\nktp.sav\n"}, {"ktc.sav.next", "stale\n"}};
  Files begun = left;
  begun.erase("ktp.sav.next");
  begun["ktp.sav"] = "coins 0\n";
  const struct {
    const char* name;
    bool lookup;
    const char* error;
  } CASES[] = {{"kt_commit", true, "Input/output error"},
               {"kti.sav.next", true, "Input/output error"},
               {"kt_commit", false, "Permission denied"},
               {"kti.sav.next", false, "Permission denied"},
               {"ktp.sav.next", true, "Input/output error"}};
  for (const Files& start : {left, begun}) {
    for (const auto& fault : CASES) {
      SCOPED_TRACE(std::string(fault.name) + (fault.lookup ? " lookup" : " read") +
                   (start.contains("ktp.sav.next") ? "" : ", begun"));
      MemoryFileStore disk;
      disk.files = start;
      (fault.lookup ? disk.lookupsFail : disk.forbidden).insert(fault.name);
      SaveJournal journal(disk, SIX_FILES, Sound);
      const SaveJournal::Recovery recovery = journal.Recover();
      ASSERT_EQ(recovery.unreadable.size(), 1u);
      EXPECT_EQ(recovery.unreadable[0].name, fault.name);
      EXPECT_EQ(recovery.unreadable[0].error, fault.error);
      EXPECT_FALSE(recovery.finished);
      EXPECT_TRUE(journal.Refusing());
      EXPECT_FALSE(journal.Commit({{"ktj.sav", "jobs\n"}}));
      EXPECT_EQ(disk.files, start);

      disk.lookupsFail.clear();
      disk.forbidden.clear();
      SaveJournal next(disk, SIX_FILES, Sound);
      EXPECT_THAT(next.Recover().unreadable, IsEmpty());
      EXPECT_EQ(next.Read("kti.sav"), "packs 2\n");
      EXPECT_EQ(next.Read("ktp.sav"), "coins 0\n");
      EXPECT_FALSE(disk.files.contains("ktc.sav.next"));
    }
  }
  for (const bool lookup : {true, false}) {
    MemoryFileStore disk;
    disk.files = {{"ktc.sav", "den\n"}, {"ktc.sav.next", "stale\n"}};
    (lookup ? disk.lookupsFail : disk.forbidden).insert("ktc.sav.next");
    SaveJournal journal(disk, SIX_FILES, Sound);
    EXPECT_THAT(journal.Recover().unreadable, IsEmpty());
    EXPECT_FALSE(journal.Refusing());
    EXPECT_THAT(WhereLies(disk.files, "stale\n"), testing::SizeIs(1)) << "never deleted unseen";
  }
}

// A rename that reports a failure counts as done only when the file is gone from beside its own and in its place: a
// folder emptied under the game is no finished commit, and the texts are written again.
TEST_F(TheJournal, ARenameCountsOnlyWhenTheFileIsInPlace) {
  struct RenamesLost : MemoryFileStore {
    bool Rename(const std::string& from, const std::string& to) override {
      if (lose > 0 && to == "ktp.sav") {
        --lose;
        files.clear();
        return false;
      }
      return MemoryFileStore::Rename(from, to);
    }
    int lose = 1;
  } disk;
  disk.files = {{"kti.sav", "packs 1\n"}, {"ktp.sav", "coins 400\n"}};
  SaveJournal journal(disk, SIX_FILES, Sound);
  journal.Recover();
  EXPECT_FALSE(journal.Commit({{"kti.sav", "packs 2\n"}, {"ktp.sav", "coins 0\n"}}));
  EXPECT_TRUE(journal.Commit({}));
  EXPECT_EQ(disk.files, (Files{{"kti.sav", "packs 2\n"}, {"ktp.sav", "coins 0\n"}}));
}

// A save of one file is said saved once the folder is synced. A sync that fails leaves in doubt what was written
// before it, so the next commit writes that file again: after it, every power cut keeps it.
TEST_F(TheJournal, AOneFileSaveIsSyncedAndWrittenAgainAfterAFailedSync) {
  for (const bool secondOfOneFile : {true, false}) {
    ModelStore disk(Files{{"kti.sav", "packs 1\n"}, {"ktp.sav", "coins 400\n"}});
    SaveJournal journal(disk, SIX_FILES, Sound);
    journal.Recover();
    disk.faultAt = disk.calls + 1;
    EXPECT_FALSE(journal.Commit({{"ktp.sav", "coins 0\n"}}));
    EXPECT_EQ(journal.Read("ktp.sav"), "coins 0\n");
    const std::map<std::string, std::string> next = secondOfOneFile
                                                        ? std::map<std::string, std::string>{}
                                                        : std::map<std::string, std::string>{{"kti.sav", "packs 2\n"}};
    EXPECT_TRUE(journal.Commit(next));
    for (const Files& cut : disk.AfterACut()) {
      EXPECT_EQ(cut.at("ktp.sav"), "coins 0\n");
      EXPECT_EQ(cut.at("kti.sav"), secondOfOneFile ? "packs 1\n" : "packs 2\n");
    }
  }
}

// A journal that refused at its start writes nothing, whatever it is asked, and keeps saying so, though the disk
// answers again.
TEST_F(TheJournal, ThatRefusesWritesNothing) {
  MemoryFileStore disk;
  disk.files = {{"kti.sav", "packs 1\n"}, {"kti.sav.next", "packs 2\n"}, {"kt_commit", "kti.sav\n"}};
  disk.lookupsFail.insert("kt_commit");
  SaveJournal journal(disk, SIX_FILES, Sound);
  ASSERT_FALSE(journal.Recover().unreadable.empty());
  disk.lookupsFail.clear();
  const Files before = disk.files;
  EXPECT_FALSE(journal.Commit({{"kti.sav", "packs 2\n"}}));
  EXPECT_FALSE(journal.Commit({{"kti.sav", "packs 3\n"}, {"ktp.sav", "coins 0\n"}}));
  EXPECT_FALSE(journal.Commit({}));
  EXPECT_EQ(disk.files, before);
}

}  // namespace
}  // namespace fern
