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
  recordLeft_ = files_.Look(RECORD) == Presence::present;
  if (recordLeft_) {
    // Every file is checked before any takes its place: a commit is finished whole or not at all.
    const std::vector<std::string> listed = Listed();
    std::vector<std::string> unreadable;
    // Whether some of its files have taken their places already, so that the old ones are gone.
    bool begun = false;
    for (const std::string& name : listed) {
      const std::string next = name + NEXT;
      // Gone: its rename worked before.
      if (files_.Look(next) != Presence::present) {
        begun = true;
        continue;
      }
      const std::optional<std::string> text = files_.Read(next);
      if (!text) {
        unreadable.push_back(name);
      } else if (sound_(name, *text)) {
        waiting_[name] = *text;
      } else {
        // It was flushed before the record was written, so only the disk can have spoiled it.
        Log("The file waiting as " + files_.PathOf(next) + " is damaged");
        recovery.damaged.push_back(name);
      }
    }
    if (begun && !unreadable.empty()) {
      // Half of it is in place: it can only be finished, and not before that file can be read. The record stays, and
      // nothing is saved in this run.
      for (const std::string& name : unreadable) Log("Could not read " + files_.PathOf(name + NEXT));
      refusing_ = true;
      recovery.finished = false;
      return recovery;
    }
    if (begun) {
      // The old files of those in place are gone: a damaged one is kept aside, and the others are finished.
      for (const std::string& name : recovery.damaged) KeepAside(name + NEXT);
    } else if (!recovery.damaged.empty() || !unreadable.empty()) {
      for (const std::string& name : unreadable) Log("Could not read " + files_.PathOf(name + NEXT));
      recovery.damaged.insert(recovery.damaged.end(), unreadable.begin(), unreadable.end());
      for (const std::string& name : listed) {
        if (files_.Look(name + NEXT) == Presence::present) KeepAside(name + NEXT);
      }
      waiting_.clear();
    }
    if (!FinishRecord()) {
      Log("Could not finish the last save");
      recovery.finished = false;
    }
  }
  // What no record lists was never committed.
  for (const std::string& name : names_) {
    const std::string next = name + NEXT;
    if (waiting_.contains(name) || files_.Look(next) != Presence::present || files_.Remove(next) ||
        files_.Look(next) != Presence::present)
      continue;
    Log("Could not remove " + files_.PathOf(next));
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
  for (int n = 2; files_.Look(aside) == Presence::present; ++n) aside = name + ".damaged-" + std::to_string(n);
  if (files_.Rename(name, aside) || files_.Look(name) != Presence::present) {
    Log("Kept the damaged file as " + files_.PathOf(aside));
    return true;
  }
  Log("Could not move the damaged file aside: " + files_.PathOf(name));
  return false;
}

// A record that cannot be read, or names none of the files, is still a record: it was written after every file that
// it stood for, so it is taken to list each one that waits beside its file, as the first records, which listed
// nothing, were meant.
std::vector<std::string> SaveJournal::Listed() const {
  std::vector<std::string> listed;
  const std::string record = files_.Read(RECORD).value_or("");
  for (const std::string_view line : Split(record, '\n')) {
    const auto known = std::ranges::find(names_, line);
    if (known != names_.end() && std::ranges::find(listed, *known) == listed.end()) listed.push_back(*known);
  }
  if (!listed.empty()) return listed;
  for (const std::string& name : names_) {
    if (files_.Look(name + NEXT) == Presence::present) listed.push_back(name);
  }
  return listed;
}

// False while any of the record's renames has not worked; the record then stays for the next try.
bool SaveJournal::FinishRecord() {
  if (!recordLeft_) return true;
  // The record is on the disk before any file that it lists takes its place.
  if (!files_.SyncFolder()) return false;
  bool renamed = true;
  for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
    const std::string next = waiting->first + NEXT;
    // A file that is no longer beside its own was renamed, by an earlier try whose success went unreported perhaps.
    if (files_.Look(next) != Presence::present || files_.Rename(next, waiting->first) ||
        files_.Look(next) != Presence::present) {
      waiting = waiting_.erase(waiting);
    } else {
      Log("Could not finish saving " + files_.PathOf(next));
      renamed = false;
      ++waiting;
    }
  }
  // The renames reach the disk before the record leaves it.
  if (!renamed || !files_.SyncFolder() || !RemoveRecord()) return false;
  recordLeft_ = false;
  // And the removal does before the next commit writes beside its files: a record that a power cut brought back would
  // otherwise finish with them.
  removalSynced_ = files_.SyncFolder();
  return true;
}

// A record that cannot be removed, such as a folder of its name, is moved aside, over the one moved there before, so
// that a disk that never lets it go gathers no heap of them.
bool SaveJournal::RemoveRecord() {
  if (files_.Remove(RECORD) || files_.Look(RECORD) != Presence::present) return true;
  std::string aside = RECORD + ".damaged";
  for (int n = 2; n < 10; ++n) {
    if (files_.Rename(RECORD, aside) || files_.Look(RECORD) != Presence::present) {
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

// One file is replaced whole by the store itself. A write that reported a failure may have landed all the same.
bool SaveJournal::WriteOne(const std::string& name, const std::string& text) {
  return files_.Write(name, text) || files_.Read(name) == text;
}

bool SaveJournal::WriteTogether() {
  if (!removalSynced_ && !(removalSynced_ = files_.SyncFolder())) return false;
  std::string names;
  for (const auto& [name, text] : unsaved_) {
    if (!files_.Write(name + NEXT, text)) return DropNextFiles();
    names += name + "\n";
  }
  // Every file is whole on the disk before the record that vouches for them.
  if (!files_.SyncFolder()) return DropNextFiles();
  // No record was left before, so one that is there now is this one, whatever its write reported.
  if (!files_.Write(RECORD, names) && files_.Look(RECORD) != Presence::present) return DropNextFiles();
  // From here on the commit is made: what fails is finished from the record, by the next commit or the next start.
  recordLeft_ = true;
  waiting_ = std::move(unsaved_);
  unsaved_.clear();
  return FinishRecord();
}

// Always false: the commit did not happen, and its texts wait for the next one.
bool SaveJournal::DropNextFiles() {
  for (const auto& [name, text] : unsaved_) files_.Remove(name + NEXT);
  return false;
}

}  // namespace fern
