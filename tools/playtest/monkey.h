#pragma once

#include <cstdint>
#include <iosfwd>

#include "playtest/driver.h"

namespace fern {

// Taps, drags, presses the back key, moves the clock and restarts at random for that many ticks, and then prints the
// screens that it reached. Throws, with the tick, when the game throws or is left in a state that cannot be right.
void RunMonkey(Driver& driver, std::int64_t ticks, std::ostream& out);

}  // namespace fern
