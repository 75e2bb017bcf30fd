#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace fern {

// The mouse or the first finger during one tick, in world coordinates.
struct Pointer {
  Vec2 position;
  Vec2 moved;          // since the last tick
  Vec2 pressPosition;  // where the latest touch began
  bool pressed = false;
  bool held = false;  // from the tick of the press up to, but not with, that of the release
  bool released = false;
  bool dragged = false;      // the touch has strayed too far to be a tap
  bool onWidget = false;     // the touch began on a button or on something that blocks
  bool closedPopup = false;  // the touch began outside an open popup, closed it, and is nobody else's
  std::int64_t pressTick = 0;
  int pressSheet = 0;

  bool Tapped() const { return released && !dragged; }
};

}  // namespace fern
