#pragma once

#include "engine/tween.h"

namespace fern {

// The slow turn of the rays behind an offer or a card just dealt.
inline Sequence SpinRays(Ref<Node> rays) {
  constexpr float STEP_DEGREES = 1.0471976f;
  constexpr double STEP_SECONDS = 1.0 / 24;
  return Spin(rays, STEP_DEGREES, STEP_SECONDS);
}

}  // namespace fern
