#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_store.h"

namespace fern {

// Saves texts to their files so that the texts of one commit land together. Whatever fails (a kill, a write, a
// rename, a sync, a file that cannot be read, a call that did its work and reported a failure, a power cut), each
// file of a commit holds its new text afterwards, or every one holds its old.
//
// A commit of several files writes each beside its file, under `.next`, syncs the folder, writes a record that lists
// them, syncs, renames each over its file, syncs, removes the record and syncs once more. Only the record may finish
// the files that it lists, and only when every one of them is sound; a `.next` that no record lists was never
// committed. After a call that reports a failure, the journal looks at the folder rather than believe the report.
class SaveJournal {
 public:
  // Whether a text is a sound record of the file of that name.
  using Check = std::function<bool(const std::string& name, std::string_view text)>;

  // `names` are the files that it may be asked to save.
  SaveJournal(FileStore& files, std::vector<std::string> names, Check sound);

  struct Recovery {
    // False when the commit that the last run left could not be finished now. Its texts are read from the journal
    // meanwhile, and the next commit finishes it first. When some of its files had taken their places already and
    // another cannot be read, it can only be finished later: the journal then refuses to write for the run.
    bool finished = true;
    // Files of that commit that were damaged or could not be read. If none of its files had taken its place, the
    // whole commit is dropped: each of its texts is kept beside its file under `.next.damaged`, and the old files
    // stay. If some had, their old files are gone, so the damaged ones are kept aside and the others finished.
    std::vector<std::string> damaged;
    // What it could not look up or read, by name, with the store's words for why. The game cannot start on it: the
    // journal then has changed nothing in the folder and refuses to write for the run.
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

  // Writes nothing more. For a run that could not read one of the files, which may hold any part of the player's
  // progress: whatever it saved without that file could be half an action.
  void Refuse() { refusing_ = true; }
  bool Refusing() const { return refusing_; }

  // Moves a file aside under `NAME.damaged`, or `NAME.damaged-2` and on when that is taken. True when it is gone.
  bool KeepAside(const std::string& name);

 private:
  std::vector<std::string> Listed() const;
  bool FinishRecord();
  bool RemoveRecord();
  bool WriteOne(const std::string& name, const std::string& text);
  bool WriteTogether();
  bool DropNextFiles();

  FileStore& files_;
  std::vector<std::string> names_;
  Check sound_;

  // Texts that no commit has saved yet, by file.
  std::map<std::string, std::string> unsaved_;
  // Whether the record of a commit lies in the folder, which must be finished before anything newer is written.
  bool recordLeft_ = false;
  // The texts of that commit that still wait for their renames, by file. Reads find them here.
  std::map<std::string, std::string> waiting_;
  // Whether the last record's removal is known to have reached the disk.
  bool removalSynced_ = true;
  bool refusing_ = false;
};

}  // namespace fern
