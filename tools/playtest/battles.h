#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/creature_ids.h"
#include "core/world_ids.h"
#include "playtest/options.h"

namespace fern {

struct BattlesOptions {
  std::optional<JobId> job;  // Every defined job when not set.
  std::optional<int> level;  // Every difficulty when not set.
  int seeds = 1;             // Counted up from the playtest's seed.
  std::vector<CardId> team;  // In slot order; the bot's usual team when empty.
  bool abilities = false;    // Use them at random, and say which were used; without `team` field a random one.
  bool screen = false;       // Play each battle on screen too, and require the same outcome.
  Share share;               // Which of them this run plays.
};

// Plays the battles to their end, writes a line of JSON for each, and returns what went wrong. With `abilities` the
// line also says how many times the bot used each ability to the end: "abilities":{"pick_cross":2}.
std::vector<std::string> RunBattles(const PlaytestOptions& options, const BattlesOptions& battles, std::ostream& out);

}  // namespace fern
