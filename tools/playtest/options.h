#pragma once

#include <cstdint>
#include <string>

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
};

}  // namespace fern
