#include "meta/saves/save_journal.h"

#include <iostream>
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

// The state that a run may have left the folder in, and what it was told of its two commits.
struct Ending {
  Files folder;
  bool firstSaved = false;
  bool secondSaved = false;
  bool cut = false;
  auto operator<=>(const Ending&) const = default;
};

// Plays the action's commit and a later one that changes every file, with one call failing (or done and reported
// failed) at each step, then the process killed, or the power cut with each subset of the changes since the last sync,
// at every later step; then starts on each folder that was left, with one fault at each step of the start.
// Every start must find the action whole or absent, the same as the start after it, and never absent after its commit
// said that it was saved.
class CommitOfEachAction : public TheJournal, public testing::WithParamInterface<Action> {};

TEST_P(CommitOfEachAction, StaysWholeOrAbsentWhateverFails) {
  const Action& action = GetParam();
  Restart();
  const Commit commit = Recorded(action.prepare);
  std::map<std::string, std::string> later;
  for (const std::string& name : SIX_FILES) {
    later[name] = (commit.texts.contains(name) ? commit.texts.at(name) : commit.before.at(name)) + "later\n";
  }
  Files once = commit.before;
  for (const auto& [name, text] : commit.texts) once[name] = text;
  Files twice = once;
  for (const auto& [name, text] : later) twice[name] = text;
  const std::vector<std::string> states = {View(commit.before), View(once), View(twice)};

  // The runs, each with one fault at `faultAt` (none at -1), and dying at `dieAt` (never at -1).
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
    // Killed, the folder keeps every change; cut, only some of them.
    ending.folder = disk.files;
    endings.insert(ending);
    if (!disk.Died()) return std::tuple(false, disk.calls - base);
    ending.cut = true;
    for (Files& cut : disk.AfterACut()) {
      ending.folder = std::move(cut);
      endings.insert(ending);
    }
    return std::tuple(true, disk.calls - base);
  };
  const auto dyingAtEveryStepFrom = [&](int faultAt, ModelStore::Fault fault) {
    for (int dieAt = faultAt + 1; std::get<0>(run(faultAt, fault, dieAt)); ++dieAt) {
    }
  };
  run(-1, ModelStore::Fault::fails, -1);
  dyingAtEveryStepFrom(-1, ModelStore::Fault::fails);
  for (const ModelStore::Fault fault : {ModelStore::Fault::fails, ModelStore::Fault::doneButReportedFailed}) {
    for (int faultAt = 0; std::get<1>(run(faultAt, fault, -1)) > faultAt; ++faultAt)
      dyingAtEveryStepFrom(faultAt, fault);
  }

  int starts = 0;
  int split = 0;
  for (const Ending& ending : endings) {
    for (const ModelStore::Fault fault : {ModelStore::Fault::fails, ModelStore::Fault::doneButReportedFailed}) {
      for (int faultAt = -1;; ++faultAt) {
        ModelStore disk(ending.folder);
        disk.faultAt = faultAt;
        disk.fault = fault;
        SaveJournal journal(disk, SIX_FILES, Sound);
        const SaveJournal::Recovery recovery = journal.Recover();
        const bool faulted = faultAt >= 0 && disk.calls > faultAt;
        if (faultAt >= 0 && !faulted) break;
        ++starts;
        disk.faultAt = -1;
        const std::string seen = View(journal);

        // What the next start finds, and leaves.
        ModelStore after(disk.files);
        SaveJournal next(after, SIX_FILES, Sound);
        const SaveJournal::Recovery again = next.Recover();
        const std::string found = View(next);

        // A single file is saved with no sync of the folder, so a power cut may take it back; its commit, though,
        // never comes apart.
        const bool lost = ending.cut && commit.texts.size() == 1;
        // A start that could not read what it had to finish saves nothing, and only the next one counts.
        const std::string& counted = journal.Refusing() ? found : seen;
        const auto state = std::ranges::find(states, counted) - states.begin();
        const bool whole = state < 3 && (found == seen || journal.Refusing()) &&
                           (!ending.firstSaved || state >= 1 || lost) && (!ending.secondSaved || state == 2);
        EXPECT_TRUE(!journal.Refusing() || !recovery.finished) << "the player is told";
        split += whole ? 0 : 1;
        EXPECT_TRUE(whole) << "start faulted at " << faultAt << " (" << static_cast<int>(fault) << "): saw "
                           << Generations(journal) << ", then " << Generations(next) << "; saved " << ending.firstSaved
                           << ending.secondSaved << "; left " << Names(ending.folder);
        EXPECT_TRUE(again.finished && again.damaged.empty());
        // Whatever a start cannot finish it says.
        if (!recovery.finished || !recovery.damaged.empty()) continue;
        int leftovers = 0;
        for (const auto& [name, text] : after.files) leftovers += name.starts_with("kt_commit") ? 1 : 0;
        EXPECT_LE(leftovers, 1) << "a record left, or more than one set aside";
        for (const std::string& name : SIX_FILES) EXPECT_NE(after.Look(name + ".next"), Presence::present) << name;
      }
    }
  }
  std::cout << action.name << ": " << runs << " runs, " << endings.size() << " folders left, " << starts
            << " starts on them, " << split << " found the action split\n";
}

INSTANTIATE_TEST_SUITE_P(, CommitOfEachAction, testing::ValuesIn(ACTIONS),
                         [](const auto& action) { return action.param.name; });

// One listed file that is damaged, or cannot be read at all, drops the whole commit: each of its files is kept aside
// and the old ones stay, though the others are sound.
TEST_F(TheJournal, DropsACommitWholeForOneDamagedFile) {
  const Files old = {{"kti.sav", "packs 1\n"}, {"ktp.sav", "coins 400\n"}};
  for (const bool readable : {true, false}) {
    ModelStore disk(old);
    disk.files["kti.sav.next"] = readable ? "packs 2" : "packs 2\n";
    disk.files["ktp.sav.next"] = "coins 0\n";
    disk.files["kt_commit"] = "kti.sav\nktp.sav\n";
    if (!readable) disk.unreadable = {"kti.sav.next"};
    SaveJournal journal(disk, SIX_FILES, Sound);

    const SaveJournal::Recovery recovery = journal.Recover();
    EXPECT_THAT(recovery.damaged, ElementsAre("kti.sav"));
    EXPECT_EQ(journal.Read("kti.sav"), "packs 1\n");
    EXPECT_EQ(journal.Read("ktp.sav"), "coins 400\n");
    EXPECT_EQ(disk.files.at("ktp.sav.next.damaged"), "coins 0\n");
    EXPECT_EQ(disk.Look("kti.sav.next.damaged"), Presence::present);
    EXPECT_NE(disk.Look("kt_commit"), Presence::present);
  }
}

// A journal that refuses writes nothing, whatever it is asked, and keeps saying so.
TEST_F(TheJournal, ThatRefusesWritesNothing) {
  ModelStore disk(Files{{"kti.sav", "packs 1\n"}});
  SaveJournal journal(disk, SIX_FILES, Sound);
  journal.Recover();
  journal.Refuse();
  const Files before = disk.files;
  EXPECT_FALSE(journal.Commit({{"kti.sav", "packs 2\n"}}));
  EXPECT_FALSE(journal.Commit({{"kti.sav", "packs 3\n"}, {"ktp.sav", "coins 0\n"}}));
  EXPECT_FALSE(journal.Commit({}));
  EXPECT_EQ(disk.files, before);
}

}  // namespace
}  // namespace fern
