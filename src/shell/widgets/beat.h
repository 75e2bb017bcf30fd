#pragma once

#include <cstdint>

#include "engine/sequence.h"

namespace fern {

// The beats on which the things of a screen at rest step. A frame is painted for each tick in which something
// changes, so things that step on the same ticks share their frames, where each at moments of its own would have
// frames painted for it alone. A beat tick is a whole number of beats from the start of the stage's clock.
//
// Slow loops (flags, sparkles, blinks, rivers) step on the beat. What the eye follows as it moves (a growth, a slide,
// a fade) steps on the fine beat, twenty times a second, so that it glides; each beat tick is a fine one too, so the
// two still share their frames.
inline constexpr int BEAT_TICKS = 6;
inline constexpr int FINE_BEAT_TICKS = BEAT_TICKS / 2;
inline constexpr double BEAT_SECONDS = static_cast<double>(BEAT_TICKS) / TICKS_PER_SECOND;
inline constexpr double FINE_BEAT_SECONDS = static_cast<double>(FINE_BEAT_TICKS) / TICKS_PER_SECOND;

// The first tick at or after that moment of the stage's clock (in ticks) that is a whole number of `beat` ticks.
std::int64_t BeatAtOrAfter(double tick, int beat = BEAT_TICKS);

// Waits at least that long, until the first beat tick: never early, less than a beat late.
Wait BeatAfter(double seconds, int beat = BEAT_TICKS);
// Waits for the next beat tick: a whole beat when it is on one now.
Wait NextBeat(int beat = BEAT_TICKS);
// The ticks since the last beat tick: 0 on one.
int TicksSinceBeat(int beat = BEAT_TICKS);

// How a loop of frames keeps to the beat. Its frames are held a whole number of beats each, its time running that
// much faster or slower, when that keeps the loop within LOOP_STRETCH of its own length: on the beat if it can, else
// on the fine beat. Otherwise it keeps its own pace, each frame from the first tick at or after its moment. Either
// way each frame is held as long as the others, within a tick.
inline constexpr double LOOP_STRETCH = 0.06;
struct LoopPace {
  int beat = 1;        // In ticks: 1 at its own pace.
  double stretch = 1;  // How much longer than by its own time each moment of the loop comes.
};
LoopPace PaceOfLoop(double frameSeconds);

// The moment of a loop's own time to show `ticks` ticks after it began, for a loop that is looked up each tick: it
// stays on that moment between the ticks of its pace.
double LoopSecondsAt(const LoopPace& pace, std::int64_t ticks);

// The clock of a loop that steps on a beat at its own pace. The step due `seconds` after the loop's start shows on the
// first beat tick at or after that moment, so a loop keeps its speed however long it runs, and none of its steps is
// early or more than a beat late. While its sequence is paused the moments that follow move on with it.
class BeatClock {
 public:
  // Starts now.
  explicit BeatClock(int beat = BEAT_TICKS);

  // The seconds of the loop's own time that have passed.
  double Seconds() const;
  // Waits for the beat at or after that moment of the loop's own time; not at all when it is on it now.
  Sequence Until(double seconds);

 private:
  int beat_;
  double start_;  // In ticks of the stage's clock.
};

}  // namespace fern
