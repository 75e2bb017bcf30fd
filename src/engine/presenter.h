#pragma once

#include <cstdint>

#include "engine/painter.h"

namespace fern {

// Shows frames through a painter. Only what changed is painted again, and that only while the buffer is shown to hold
// the frame before: the display says so, or the pixels of the last frame's changes are still there. Otherwise the
// frame is painted whole, which is always right.
class Presenter {
 public:
  struct Counts {
    std::int64_t shown = 0;
    std::int64_t repaired = 0;  // Of those shown, painted only where they changed.
    std::int64_t compared = 0;
    std::int64_t differing = 0;  // Of those compared, unlike the whole frame.
    std::int64_t worstPixels = 0;
  };

  explicit Presenter(Painter& painter) : painter_(painter) {}

  // Presents nothing, and says false, when nothing that shows has changed since the last frame.
  bool Show(const DrawList& list);
  // After the desktop may have spoilt the picture, or changed how it keeps the buffers: the next frame is painted
  // whole, and the buffer is tried again.
  void Forget();
  // Paints each repaired frame whole as well, before it is shown, and counts where the two differ.
  void Compare() { comparing_ = true; }
  const Counts& counts() const { return counts_; }

 private:
  // Rows of what was last painted, and their pixels then.
  struct Proof {
    Rect row;
    std::vector<Pixel> pixels;
  };

  bool HoldsLastFrame(const std::optional<int>& age);
  void CompareWithWhole(const DrawList& list, const Rect& whole);

  Painter& painter_;
  std::optional<std::vector<Quad>> shown_;
  std::pair<int, int> size_{};
  // Where the display does not tell the buffer's age: whether the buffer has been seen to keep a frame, and, while it
  // has, what it should still hold.
  std::optional<bool> keeps_;
  std::vector<Proof> proofs_;
  bool comparing_ = false;
  Counts counts_;
};

}  // namespace fern
