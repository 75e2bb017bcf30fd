#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "shell/widgets/beat.h"

namespace fern {

// Makes its node swell and shrink for as long as it is shown, to catch the eye. It may stay on show for as long as
// the player thinks, so it moves on the fine beat, each step about half a pixel on the turn signs, rather than every
// tick: a frame that changes nothing is not painted. The board's slower loops step with it.
class Throb : public Component {
  static constexpr float SWELL = 1.08f;
  static constexpr double SECONDS = 0.5;
  static constexpr int STEPS = 10;
  static_assert(SECONDS * TICKS_PER_SECOND / STEPS == FINE_BEAT_TICKS, "a step a fine beat");

  void OnShow() override { Start(Beat()); }

  Sequence Beat() {
    for (bool growing = true;; growing = !growing) {
      for (int step = 1; step <= STEPS; ++step) {
        const float t = Eased(Ease::InOut, static_cast<float>(step) / STEPS);
        node->SetScale(1 + (SWELL - 1) * (growing ? t : 1 - t));
        co_await NextBeat(FINE_BEAT_TICKS);
      }
    }
  }
};

}  // namespace fern
