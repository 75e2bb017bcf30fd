#include "meta/saves/save_journal.h"

#include <algorithm>

#include "core/log.h"
#include "core/text.h"

namespace fern {
namespace {

const std::string NEXT = ".next";
const std::string RECORD = "kt_commit";

}  // namespace

SaveJournal::SaveJournal(FileStore& files, std::vector<std::string> names, Check sound)
    : files_(files), names_(std::move(names)), sound_(std::move(sound)) {}

SaveJournal::Recovery SaveJournal::Recover() {
  Recovery recovery;
  // Everything is looked at before anything changes, so that a start that cannot tell what is there changes nothing.
  std::vector<Recovery::Unreadable> unreadable;
  const auto failed = [&](const std::string& name) { unreadable.push_back({name, files_.LastError()}); };
  const Presence record = files_.Look(RECORD);
  std::optional<std::string> recordText;
  if (record == Presence::unknown) failed(RECORD);
  if (record == Presence::present && !(recordText = files_.Read(RECORD))) failed(RECORD);
  // What waits beside each file: its text, or nothing when it cannot be read; and what may wait there.
  std::map<std::string, std::optional<std::string>> beside;
  std::set<std::string> unknown;
  std::map<std::string, Recovery::Unreadable> besideFailed;
  for (const std::string& name : names_) {
    const std::string next = name + NEXT;
    const Presence found = files_.Look(next);
    if (found == Presence::absent) continue;
    if (found == Presence::unknown) {
      unknown.insert(name);
    } else if (std::optional<std::string> text = files_.Read(next)) {
      beside[name] = std::move(text);
      continue;
    } else {
      beside[name] = std::nullopt;
    }
    besideFailed[name] = {next, files_.LastError()};
  }
  std::set<std::string> mayWait = unknown;
  for (const auto& [name, text] : beside) mayWait.insert(name);
  const std::vector<std::string> listed =
      record == Presence::present && recordText ? Listed(*recordText, mayWait) : std::vector<std::string>{};
  // A file of the commit that cannot be looked at could be in place or not, sound or not: nothing can be decided.
  for (const std::string& name : listed) {
    if (besideFailed.contains(name)) unreadable.push_back(besideFailed.at(name));
  }
  if (!unreadable.empty()) {
    for (const Recovery::Unreadable& file : unreadable) {
      Log("Could not look at " + files_.PathOf(file.name) + ": " + file.error);
    }
    recovery.unreadable = std::move(unreadable);
    recovery.finished = false;
    refusing_ = true;
    return recovery;
  }

  if (record == Presence::present) {
    // Every file is checked before any takes its place: a commit is finished whole or not at all.
    recordLeft_ = true;
    listed_ = listed;
    // Whether some of its files have taken their places already, so that the old ones are gone.
    bool begun = false;
    for (const std::string& name : listed) {
      if (!beside.contains(name)) {
        begun = true;
      } else if (sound_(name, *beside.at(name))) {
        waiting_[name] = *beside.at(name);
      } else {
        // It was flushed before the record was written, so only the disk can have spoiled it.
        Log("The file waiting as " + files_.PathOf(name + NEXT) + " is damaged");
        recovery.damaged.push_back(name);
      }
    }
    if (begun) {
      // The old files of those in place are gone: a damaged one is kept aside, and the others are finished.
      for (const std::string& name : recovery.damaged) KeepAside(name + NEXT);
    } else if (!recovery.damaged.empty()) {
      // Dropped in one step, the record's removal: only then are its files beside their own set aside.
      dropping_ = true;
      waiting_.clear();
      for (const std::string& name : listed) dropped_.push_back(name);
    }
    if (!FinishRecord()) {
      Log("Could not finish the last save");
      recovery.finished = false;
    }
  }
  // What no record lists was never committed. Only a sound one is removed: any other is kept for rescue.
  for (const auto& [name, text] : beside) {
    // The record's own are finished, kept aside or dropped with it, or wait for it still.
    if (std::ranges::find(listed, name) != listed.end()) continue;
    const std::string next = name + NEXT;
    if (!text || !sound_(name, *text)) {
      KeepAside(next);
    } else if (!files_.Remove(next) && files_.Look(next) != Presence::absent) {
      Log("Could not remove " + files_.PathOf(next));
    }
  }
  for (const std::string& name : unknown) {
    if (std::ranges::find(listed, name) == listed.end()) Log("Could not look at " + files_.PathOf(name + NEXT));
  }
  return recovery;
}

std::optional<std::string> SaveJournal::Read(const std::string& name) const {
  for (const auto* texts : {&unsaved_, &waiting_}) {
    if (const auto text = texts->find(name); text != texts->end()) return text->second;
  }
  return files_.Read(name);
}

bool SaveJournal::Commit(const std::map<std::string, std::string>& texts) {
  for (const auto& [name, text] : texts) unsaved_[name] = text;
  if (refusing_) return false;
  // An earlier commit is finished before anything newer is written, so that it never joins the new one.
  if (!FinishRecord()) return false;
  if (unsaved_.empty()) return true;
  const bool saved =
      unsaved_.size() == 1 ? WriteOne(unsaved_.begin()->first, unsaved_.begin()->second) : WriteTogether();
  if (saved) unsaved_.clear();
  return saved;
}

bool SaveJournal::KeepAside(const std::string& name) {
  std::string aside = name + ".damaged";
  for (int n = 2;; ++n) {
    const Presence taken = files_.Look(aside);
    if (taken == Presence::absent) break;
    // What cannot be looked up may be an earlier one, which a rename would destroy.
    if (taken == Presence::unknown) {
      Log("Could not move the damaged file aside: " + files_.PathOf(name) + " stays");
      return false;
    }
    aside = name + ".damaged-" + std::to_string(n);
  }
  if (files_.Rename(name, aside) || files_.Look(name) == Presence::absent) {
    Log("Kept the damaged file as " + files_.PathOf(aside));
    return true;
  }
  Log("Could not move the damaged file aside: " + files_.PathOf(name) + " stays");
  return false;
}

// A record that names none of the files is still a record: it was written after every file that it stood for, so it
// is taken to list each one that waits beside its file, as the first records, which listed nothing, were meant.
std::vector<std::string> SaveJournal::Listed(const std::string& record, const std::set<std::string>& beside) const {
  std::vector<std::string> listed;
  for (const std::string_view line : Split(record, '\n')) {
    const auto known = std::ranges::find(names_, line);
    if (known != names_.end() && std::ranges::find(listed, *known) == listed.end()) listed.push_back(*known);
  }
  if (!listed.empty()) return listed;
  for (const std::string& name : names_) {
    if (beside.contains(name)) listed.push_back(name);
  }
  return listed;
}

// False while any step of the record has not worked; the record then stays for the next try, which begins by writing
// again what a failed step leaves in doubt.
bool SaveJournal::FinishRecord() {
  if (!recordLeft_) return true;
  if (again_ && !WriteAgain()) return false;
  again_ = true;
  if (!renamesSynced_) {
    if (!waiting_.empty()) {
      // The record is on the disk before any file that it lists takes its place.
      if (!files_.SyncFolder()) return false;
      for (const auto& [name, text] : waiting_) {
        if (renamed_.contains(name)) continue;
        const std::string next = name + NEXT;
        // A rename that reports a failure may have happened: only a file gone from beside its own and in its place
        // counts.
        if (!files_.Rename(next, name) &&
            !(files_.Look(next) == Presence::absent && files_.Look(name) == Presence::present)) {
          Log("Could not finish saving " + files_.PathOf(next));
          return false;
        }
        renamed_.insert(name);
      }
    }
    // The renames reach the disk before the record leaves it. A drop renames nothing.
    if (!dropping_ && !files_.SyncFolder()) return false;
    renamesSynced_ = true;
  }
  // And the removal does before the next commit writes beside its files: a record that a power cut brought back would
  // otherwise finish with them.
  if (!RemoveRecord() || !files_.SyncFolder()) return false;
  recordLeft_ = again_ = renamesSynced_ = false;
  listed_.clear();
  waiting_.clear();
  renamed_.clear();
  if (dropping_) {
    // No record lists them now: set aside in any order, each is only a copy. One that cannot be moved stays.
    for (const std::string& name : dropped_) KeepAside(name + NEXT);
    dropping_ = false;
    dropped_.clear();
  }
  return true;
}

// After a failed step, what was written since the last sync that worked may never reach the disk, though the folder
// shows it: the record, and the files that it finishes unless their renames are known to be on the disk, are written
// again from the texts held here. Each holds what it held, so every state between reads as before.
bool SaveJournal::WriteAgain() {
  if (!renamesSynced_) {
    for (const auto& [name, text] : waiting_) {
      if (!files_.Write(name + NEXT, text)) return false;
    }
    renamed_.clear();
  }
  std::string names;
  for (const std::string& name : listed_) names += name + "\n";
  return files_.Write(RECORD, names);
}

// A record that cannot be removed, such as a folder of its name, is moved aside, over the one moved there before, so
// that a disk that never lets it go gathers no heap of them.
bool SaveJournal::RemoveRecord() {
  if (files_.Remove(RECORD) || files_.Look(RECORD) == Presence::absent) return true;
  std::string aside = RECORD + ".damaged";
  for (int n = 2; n < 10; ++n) {
    if (files_.Rename(RECORD, aside) || files_.Look(RECORD) == Presence::absent) {
      Log("Kept the commit record that could not be removed as " + files_.PathOf(aside));
      return true;
    }
    // Something that cannot be replaced is in the way.
    if (files_.Look(aside) != Presence::present) break;
    aside = RECORD + ".damaged-" + std::to_string(n);
  }
  Log("Could not remove " + files_.PathOf(RECORD));
  return false;
}

// One file is replaced whole by the store itself, and saved once the folder is synced. A write that reported a failure
// may have landed all the same. After a failed sync its text stays unsaved, and the next commit writes it again.
bool SaveJournal::WriteOne(const std::string& name, const std::string& text) {
  return (files_.Write(name, text) || files_.Read(name) == text) && files_.SyncFolder();
}

bool SaveJournal::WriteTogether() {
  std::string names;
  for (const auto& [name, text] : unsaved_) {
    if (!files_.Write(name + NEXT, text)) return DropNextFiles();
    names += name + "\n";
  }
  // Every file is whole on the disk before the record that vouches for them.
  if (!files_.SyncFolder()) return DropNextFiles();
  // No record was left before, so one that is there now is this one, whatever its write reported; one that may be
  // there makes the commit go forward, from the texts, at the next try.
  bool doubt = false;
  if (!files_.Write(RECORD, names)) {
    const Presence left = files_.Look(RECORD);
    if (left == Presence::absent) return DropNextFiles();
    doubt = left == Presence::unknown;
  }
  // From here on the commit is made: what fails is finished from the record, by the next commit or the next start.
  recordLeft_ = true;
  listed_.clear();
  for (const auto& [name, text] : unsaved_) listed_.push_back(name);
  waiting_ = std::move(unsaved_);
  unsaved_.clear();
  renamed_.clear();
  renamesSynced_ = false;
  again_ = doubt;
  return !doubt && FinishRecord();
}

// Always false: the commit did not happen, and its texts wait for the next one.
bool SaveJournal::DropNextFiles() {
  for (const auto& [name, text] : unsaved_) files_.Remove(name + NEXT);
  return false;
}

}  // namespace fern
