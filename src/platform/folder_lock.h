#pragma once

#include <string>

#include "core/file_store.h"

namespace fern {

// Keeps the saves to one running game. A second would write the records that it loaded over the first one's progress.
// The lock goes with the program, however that ends.
class FolderLock {
 public:
  // Makes the folder if need be. Throws if it is taken, or if nothing could be saved in it.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  // Whether the lock still holds the folder. One deleted while the game runs is made again and locked anew; false
  // when that cannot be done, or another game has taken the new one meanwhile.
  bool Hold();

 private:
  std::string folder_;
  int file_;
};

// The saves folder of a running game: nothing in it is changed unless the lock still holds it.
class LockedFolderStore : public DiskFileStore {
 public:
  explicit LockedFolderStore(const std::string& folder) : DiskFileStore(folder), lock_(folder) {}

  bool Write(const std::string& name, std::string_view bytes) override {
    return lock_.Hold() && DiskFileStore::Write(name, bytes);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return lock_.Hold() && DiskFileStore::Rename(from, to);
  }
  bool Remove(const std::string& name) override { return lock_.Hold() && DiskFileStore::Remove(name); }

 private:
  FolderLock lock_;
};

}  // namespace fern
