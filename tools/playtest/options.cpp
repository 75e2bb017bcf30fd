#include "playtest/options.h"

#include <filesystem>

#include "platform/folder_lock.h"

namespace fern {
namespace {

// Takes the folder as the game does, so that a run never finishes or drops a commit of a game playing on it.
class LockedDiskFileStore : public DiskFileStore {
 public:
  explicit LockedDiskFileStore(const std::string& folder) : DiskFileStore(folder), lock_(folder) {}

 private:
  FolderLock lock_;
};

}  // namespace

std::unique_ptr<FileStore> PlaytestOptions::OpenFiles() const {
  if (dataDir.empty()) return std::make_unique<MemoryFileStore>();
  return std::make_unique<LockedDiskFileStore>(dataDir);
}

PlaytestOptions PlaytestOptions::ForFreshRun(const std::string& name) const {
  PlaytestOptions fresh = *this;
  if (dataDir.empty()) return fresh;
  fresh.dataDir += "/run-" + name;
  std::filesystem::remove_all(fresh.dataDir);
  return fresh;
}

}  // namespace fern
