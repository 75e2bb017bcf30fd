#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "meta/game_control.h"

namespace fern {

// A new player's game, with its files in memory, on a day with no seasonal event.
class FreshGame : public testing::Test {
 protected:
  FreshGame() {
    SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    Restart();
  }
  ~FreshGame() override { SetLogSink({}); }

  // Closes the game and opens it again on the same files.
  void Restart(uint64_t seed = 1) {
    GameControl::Start({.clock = &clock, .zone = &zone, .files = &files, .seed = seed});
    GameControl::LoadGame();
  }

  ManualClock clock{Utc({2025, 6, 10, 12})};
  FixedTimeZone zone;
  MemoryFileStore files;
  std::vector<std::string> log;
};

}  // namespace fern
