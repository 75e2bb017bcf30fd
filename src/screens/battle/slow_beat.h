#pragma once

#include "engine/sequence.h"
#include "engine/stage.h"
#include "shell/widgets/beat.h"

namespace fern {

// The beat on which the battle's slow things step while it waits for a move: the swelling signs and the board's
// slower loops. Stepping in phase, their steps share frames, where each at moments of its own would have a frame
// painted for it alone. A step comes at most a beat late, and a loop keeps its own speed.
inline constexpr int SLOW_BEAT_TICKS = BEAT_TICKS;
inline constexpr float SLOW_BEAT_SECONDS = static_cast<float>(SLOW_BEAT_TICKS) / TICKS_PER_SECOND;

inline bool OnSlowBeat() { return Stage::Current().tick() % SLOW_BEAT_TICKS == 0; }

// Waits for the next beat, a whole one when it is on one now.
inline Wait NextSlowBeat() {
  const auto past = static_cast<int>(Stage::Current().tick() % SLOW_BEAT_TICKS);
  return Wait(static_cast<double>(SLOW_BEAT_TICKS - past) / TICKS_PER_SECOND);
}

}  // namespace fern
