#pragma once

#include <cstdint>
#include <iosfwd>

#include "playtest/driver.h"

namespace fern {

// Taps, drags, plays, presses the back key, moves the clock and restarts at random for that many ticks, and then
// prints what it did and which screens it reached. Throws, with the tick, when the game throws or the referee objects.
void RunMonkey(Driver& driver, std::int64_t ticks, std::ostream& out);

}  // namespace fern
