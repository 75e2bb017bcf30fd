#include "playtest/options.h"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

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

Share ParseShare(std::string_view text) {
  constexpr int MOST_PARTS = 1000;
  std::istringstream in{std::string(text)};
  Share share;
  char of = 0;
  in >> share.part >> of >> share.parts;
  if (!in || !in.eof() || of != '/' || share.part < 1 || share.part > share.parts || share.parts > MOST_PARTS) {
    throw std::invalid_argument(
        fmt::format("a part is K/N, with K from 1 to N and N up to {}, not '{}'", MOST_PARTS, text));
  }
  return share;
}

}  // namespace fern
