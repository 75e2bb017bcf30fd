#pragma once

#include <optional>
#include <vector>

#include "engine/draw_list.h"

namespace fern {

// A display's buffers as a painter sees them: the one painted next, and showing it. Places are in the list's pixels.
class Painter {
 public:
  virtual ~Painter() = default;

  // How many frames ago the buffer painted next was shown: 1 when it holds the last frame, 0 when what it holds is
  // unknown. Empty when the display does not say.
  virtual std::optional<int> BufferAge() = 0;
  virtual void Paint(const DrawList& list) = 0;
  // Paints only `areas`, over what the buffer holds.
  virtual void Paint(const DrawList& list, const std::vector<Rect>& areas) = 0;
  // What the buffer painted next holds there, row by row. Empty if it cannot be read.
  virtual std::vector<Pixel> Read(const Rect& area) = 0;
  virtual void Present() = 0;
};

}  // namespace fern
