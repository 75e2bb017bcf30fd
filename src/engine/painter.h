#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace fern {

// Paints frames into a canvas of its own, which keeps the last frame whatever the display does with its buffers, and
// shows that canvas whole. Places are in the list's pixels.
class Painter {
 public:
  virtual ~Painter() = default;

  // Paints the whole frame into the canvas.
  virtual void Paint(const DrawList& list) = 0;
  // Paints only `areas` over the last frame in the canvas. Says false, and paints nothing, where the canvas does not
  // hold that frame: it is new, has another size, or its pixels were lost.
  virtual bool Mend(const DrawList& list, const std::vector<Rect>& areas) = 0;
  // Row by row, what the canvas holds there. Empty if it cannot be read. For checks: it is slow.
  virtual std::vector<Pixel> Read(const Rect& area) = 0;
  // Row by row, the whole frame as painted afresh, leaving the canvas alone. Empty if it cannot be painted so.
  virtual std::vector<Pixel> ReadWhole(const DrawList& list) = 0;
  // Shows the canvas whole.
  virtual void Present() = 0;
};

}  // namespace fern
