#include "playtest/options.h"

#include <filesystem>

namespace fern {

std::unique_ptr<FileStore> PlaytestOptions::OpenFiles() const {
  if (dataDir.empty()) return std::make_unique<MemoryFileStore>();
  return std::make_unique<DiskFileStore>(dataDir);
}

PlaytestOptions PlaytestOptions::ForFreshRun(const std::string& name) const {
  PlaytestOptions fresh = *this;
  if (dataDir.empty()) return fresh;
  fresh.dataDir += "/run-" + name;
  std::filesystem::remove_all(fresh.dataDir);
  return fresh;
}

}  // namespace fern
