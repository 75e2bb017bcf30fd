#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_store.h"

namespace fern {

// Saves texts to their files so that the texts of one commit land together. Whatever fails (a kill, a write, a
// rename, a sync, a lookup or a read, a call that did its work and reported a failure, a power cut), each file of a
// commit holds its new text afterwards, or every one holds its old.
//
// A commit of several files writes each beside its file, under `.next`, syncs the folder, writes a record that lists
// them, syncs, renames each over its file, syncs, removes the record and syncs once more. A commit of one file writes
// it whole beside itself, renames it over and syncs. A commit is said saved only once the folder is synced. Only the
// record may finish the files that it lists, and only when every one of them is sound; a `.next` that no record lists
// was never committed. After a call that reports a failure, the journal looks at the folder rather than believe the
// report; a lookup or read that fails tells nothing, so it is a failed step, never "not there". After a sync that
// failed it trusts nothing written since the last one that worked, and writes it all again from the texts it holds.
class SaveJournal {
 public:
  // Whether a text is a sound record of the file of that name.
  using Check = std::function<bool(const std::string& name, std::string_view text)>;

  // `names` are the files that it may be asked to save.
  SaveJournal(FileStore& files, std::vector<std::string> names, Check sound);

  struct Recovery {
    // False when the commit that the last run left could not be finished now, or when the start refuses (below). Its
    // texts are read from the journal meanwhile, and the next commit finishes it first.
    bool finished = true;
    // Files of that commit that were damaged. If none of its files had taken its place, the whole commit is dropped:
    // each of its texts is kept beside its file under `.next.damaged`, and the old files stay. If some had, their old
    // files are gone, so the damaged ones are kept aside and the others finished.
    std::vector<std::string> damaged;
    // What it could not look up or read, by name, with the store's words for why: the record, or a file that the
    // record lists. The game cannot start on it: the journal then has changed nothing in the folder and refuses to
    // write for the run.
    struct Unreadable {
      std::string name;
      std::string error;
    };
    std::vector<Unreadable> unreadable;
  };
  // Finishes the commit that the last run left, or drops it, and removes what no record lists. Once, before any read.
  Recovery Recover();

  // The text last committed to the file, whether or not it has reached the disk yet. Nothing when it is missing or
  // cannot be read: the store's Look tells which.
  std::optional<std::string> Read(const std::string& name) const;

  // Commits the texts together, and with them any that earlier commits could not save. False when they have not all
  // reached the disk: they then go with the next commit, so that the files only ever hold the whole of what was
  // committed up to some moment.
  bool Commit(const std::map<std::string, std::string>& texts);

  // Whether it writes nothing more: its start could not read or look at a file of the last commit, which may hold any
  // part of the player's progress, so that whatever it saved without that file could be half an action.
  bool Refusing() const { return refusing_; }

  // Moves a file aside under `NAME.damaged`, or `NAME.damaged-2` and on when that is taken. True when it is gone; when
  // it is not, it stays where it is.
  bool KeepAside(const std::string& name);

 private:
  std::vector<std::string> Listed(const std::string& record, const std::set<std::string>& beside) const;
  bool FinishRecord();
  bool WriteAgain();
  bool RemoveRecord();
  bool WriteOne(const std::string& name, const std::string& text);
  bool WriteTogether();
  bool DropNextFiles();

  FileStore& files_;
  std::vector<std::string> names_;
  Check sound_;

  // Texts that no commit has saved yet, by file.
  std::map<std::string, std::string> unsaved_;
  // Whether the record of a commit may lie in the folder, which must be finished (and its removal synced) before
  // anything newer is written.
  bool recordLeft_ = false;
  // The files that it lists.
  std::vector<std::string> listed_;
  // The texts of that commit that this run holds, by file, until the record's removal has reached the disk. Reads find
  // them here.
  std::map<std::string, std::string> waiting_;
  // Those of them renamed over their files, and whether the renames have reached the disk.
  std::set<std::string> renamed_;
  bool renamesSynced_ = false;
  // Whether a step of finishing the record has failed: the next try then writes what it trusts no longer again.
  bool again_ = false;
  // Whether the record is dropped rather than finished, and the files beside their own that it leaves then.
  bool dropping_ = false;
  std::vector<std::string> dropped_;
  bool refusing_ = false;
};

}  // namespace fern
