#include "playtest/options.h"

#include <filesystem>

#include "platform/folder_lock.h"

namespace fern {
std::unique_ptr<FileStore> PlaytestOptions::OpenFiles() const {
  if (dataDir.empty()) return std::make_unique<MemoryFileStore>();
  // Takes the folder as the game does, so that a run never finishes or drops a commit of a game playing on it.
  return std::make_unique<LockedFolderStore>(dataDir);
}

PlaytestOptions PlaytestOptions::ForFreshRun(const std::string& name) const {
  PlaytestOptions fresh = *this;
  if (dataDir.empty()) return fresh;
  fresh.dataDir += "/run-" + name;
  std::filesystem::remove_all(fresh.dataDir);
  return fresh;
}

}  // namespace fern
