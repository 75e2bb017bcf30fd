#pragma once

#include <cstdint>

#include "engine/sequence.h"

namespace fern {

// The beat on which the slow things of a screen at rest step: clouds, sparkles, blinks, flags and the like. A frame
// is painted for each tick in which something changes, so things that step on the same ticks share their frames,
// where each at moments of its own would have frames painted for it alone. A beat tick is a whole number of beats
// from the start of the stage's clock; half a beat is the pace of the title's pulse, so that a beat lands on one of
// its steps.
inline constexpr int BEAT_TICKS = 6;
inline constexpr double BEAT_SECONDS = static_cast<double>(BEAT_TICKS) / TICKS_PER_SECOND;

// The first tick at or after that moment of the stage's clock (in ticks) that is a whole number of `beat` ticks.
std::int64_t BeatAtOrAfter(double tick, int beat = BEAT_TICKS);

// Waits at least that long, until the first beat tick: never early, less than a beat late.
Wait BeatAfter(double seconds, int beat = BEAT_TICKS);

// The clock of a loop that steps on the beat at its own pace. The step due `seconds` after the loop's start shows
// on the first beat tick at or after that moment, so a loop keeps its speed however long it runs, and none of its
// steps is early or more than a beat late. While its sequence is paused the moments that follow move on with it.
class BeatClock {
 public:
  // Starts now.
  BeatClock();

  // The seconds of the loop's own time that have passed.
  double Seconds() const;
  // Waits for the beat at or after that moment of the loop's own time; not at all when it is on it now.
  Sequence Until(double seconds);

 private:
  double start_;  // In ticks of the stage's clock.
};

}  // namespace fern
