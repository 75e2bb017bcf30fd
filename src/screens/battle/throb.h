#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "screens/battle/slow_beat.h"

namespace fern {

// Makes its node swell and shrink for as long as it is shown, to catch the eye. It may stay on show for as long as
// the player thinks, so it moves in a few steps of its own, each about a pixel on the turn signs, rather than every
// tick: a frame that changes nothing is not painted. Its steps fall on the slow beat, with the board's slower loops.
class Throb : public Component {
  static constexpr float SWELL = 1.08f;
  static constexpr double SECONDS = 0.5;
  static constexpr int STEPS = 5;
  static_assert(SECONDS * TICKS_PER_SECOND / STEPS == SLOW_BEAT_TICKS, "a step a beat");

  void OnShow() override { Start(Beat()); }

  Sequence Beat() {
    for (bool growing = true;; growing = !growing) {
      for (int step = 1; step <= STEPS; ++step) {
        const float t = Eased(Ease::InOut, static_cast<float>(step) / STEPS);
        node->SetScale(1 + (SWELL - 1) * (growing ? t : 1 - t));
        co_await NextSlowBeat();
      }
    }
  }
};

}  // namespace fern
