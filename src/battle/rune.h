#pragma once

#include <iosfwd>

#include "core/board_ids.h"

namespace fern {

struct Block;

struct Rune {
  RuneType type = RuneType::none;
  RuneId id = RuneId::none;
  RuneType ifLine = RuneType::none;  // The line that this block would earn, from the way it moved in this move.
  int value = 0;                     // A poison rune's strength.

  bool operator==(const Rune&) const = default;
};

// Reads as its id, and what else is set, as in a test's failure.
std::ostream& operator<<(std::ostream& out, const Rune& rune);

namespace RuneFactory {

Rune MakeRune(RuneType type);
Rune MakeRune(RuneId id, int value = 0);

// Marks the line that the block earns if it ends up in a long enough match.
void SetNextRune(Block& block, RuneType type);

}  // namespace RuneFactory
}  // namespace fern
