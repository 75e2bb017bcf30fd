#pragma once

#include "engine/tween.h"

namespace fern {

// The slow turn of the rays behind an offer or a card just dealt.
inline Sequence SpinRays(Ref<Node> rays) {
  constexpr float STEP_DEGREES = 1.0471976f;
  constexpr double STEP_SECONDS = 1.0 / 24;
  return Spin(rays, STEP_DEGREES, STEP_SECONDS);
}

// Twice as fast, for a victory.
inline Sequence RotateLights(Ref<Node> rays) {
  constexpr float DEGREES_PER_SECOND = 50.27f;
  return Spin(rays, DEGREES_PER_SECOND * TICK_SECONDS, TICK_SECONDS);
}

}  // namespace fern
