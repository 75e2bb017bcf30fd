#pragma once

#include <chrono>

#include "engine/sequence.h"

namespace fern {

// Deals real time out in ticks. After a stall the lost time is dropped, not raced through.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::nanoseconds TICK{1'000'000'000 / TICKS_PER_SECOND};
  static constexpr int MOST_TICKS_A_FRAME = 4;

  explicit FramePacer(Time start) : nextTick_(start) {}

  int TicksDue(Time now) {
    if (now < nextTick_) return 0;
    const auto due = (now - nextTick_) / TICK + 1;
    if (due > MOST_TICKS_A_FRAME) {
      nextTick_ = now + TICK;
      return MOST_TICKS_A_FRAME;
    }
    nextTick_ += due * TICK;
    return static_cast<int>(due);
  }

  Time nextTick() const { return nextTick_; }

 private:
  Time nextTick_;
};

}  // namespace fern
