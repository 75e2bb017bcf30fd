#include "shell/widgets/beat.h"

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

BeatClock::BeatClock() : start_(Now()) {}

double BeatClock::Seconds() const { return (Now() - start_) / TICKS_PER_SECOND; }

Sequence BeatClock::Until(double seconds) {
  while (true) {
    const double now = Now();
    const double moment = start_ + seconds * TICKS_PER_SECOND;
    // A pause held the loop up: what follows moves on by as long.
    if (static_cast<double>(BeatAtOrAfter(moment)) < now) start_ += now - moment;
    const auto due = static_cast<double>(BeatAtOrAfter(start_ + seconds * TICKS_PER_SECOND));
    if (due <= now) co_return;
    co_await Wait((due - now) / TICKS_PER_SECOND);
  }
}

}  // namespace fern
