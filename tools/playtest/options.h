#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/file_store.h"
#include "core/time.h"
#include "engine/window.h"

namespace fern {

// What every playtest is run with.
struct PlaytestOptions {
  std::uint64_t seed = 1;
  Instant now = Utc({2025, 6, 10, 12});  // A day with no seasonal event.
  std::string language = "en";
  PixelSize size{540, 960};
  std::string dataDir;         // Empty: the files stay in memory.
  bool veteran = false;        // Start as a player well into the game.
  bool everyCreature = false;  // That player has the whole collection.

  std::unique_ptr<FileStore> OpenFiles() const;
  // For one of many runs that each start afresh: its files go to a folder of that name in `dataDir`, emptied first.
  PlaytestOptions ForFreshRun(const std::string& name) const;
};

// One of several runs side by side that share out a list between them: part K of N takes every N-th item, from the
// K-th on.
struct Share {
  int part = 1;
  int parts = 1;

  bool Takes(std::size_t index) const { return static_cast<int>(index % static_cast<std::size_t>(parts)) == part - 1; }
};

// "K/N", with K from 1 to N.
Share ParseShare(std::string_view text);

}  // namespace fern
