#include "shell/widgets/beat.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace fern {
namespace {

// A moment a hair past a tick, by the rounding of its sums, still falls on it.
constexpr double ROUNDING_SLACK = 1e-3;

double Now() { return static_cast<double>(Stage::Current().tick()); }

}  // namespace

std::int64_t BeatAtOrAfter(double tick, int beat) {
  return beat * static_cast<std::int64_t>(std::ceil((tick - ROUNDING_SLACK) / beat));
}

Wait BeatAfter(double seconds, int beat) {
  const double now = Now();
  return Wait((static_cast<double>(BeatAtOrAfter(now + seconds * TICKS_PER_SECOND, beat)) - now) / TICKS_PER_SECOND);
}

Wait NextBeat(int beat) { return Wait(static_cast<double>(beat - TicksSinceBeat(beat)) / TICKS_PER_SECOND); }

int TicksSinceBeat(int beat) { return static_cast<int>(Stage::Current().tick() % beat); }

LoopPace PaceOfLoop(double frameSeconds) {
  const double ticks = frameSeconds * TICKS_PER_SECOND;
  if (ticks <= 0) return {};
  for (const int beat : {BEAT_TICKS, FINE_BEAT_TICKS}) {
    const double held = std::max(1.0, std::round(ticks / beat)) * beat;
    if (std::abs(held / ticks - 1) <= LOOP_STRETCH) return {.beat = beat, .stretch = held / ticks};
  }
  return {};
}

double LoopSecondsAt(const LoopPace& pace, std::int64_t ticks) {
  // Half a tick on, so that a frame due on a tick shows from it whatever the rounding of the loop's sums.
  const double shown = static_cast<double>(ticks - TicksSinceBeat(pace.beat)) + 0.5;
  return shown / TICKS_PER_SECOND / pace.stretch;
}

BeatClock::BeatClock(int beat) : beat_(beat), start_(Now()) {}

double BeatClock::Seconds() const { return (Now() - start_) / TICKS_PER_SECOND; }

Sequence BeatClock::Until(double seconds) {
  while (true) {
    const double now = Now();
    const double moment = start_ + seconds * TICKS_PER_SECOND;
    // A pause held the loop up: what follows moves on by as long.
    if (static_cast<double>(BeatAtOrAfter(moment, beat_)) < now) start_ += now - moment;
    const auto due = static_cast<double>(BeatAtOrAfter(start_ + seconds * TICKS_PER_SECOND, beat_));
    if (due <= now) co_return;
    co_await Wait((due - now) / TICKS_PER_SECOND);
  }
}

}  // namespace fern
