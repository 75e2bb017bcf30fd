#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/painter.h"

namespace fern {

// Shows frames through a painter. Only what changed since the last frame is painted again, into the painter's own
// canvas, which keeps that frame; where the canvas cannot be mended the frame is painted whole.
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
  // The next frame is painted whole and presented, even one like the last.
  void Forget();
  // The next frame is presented even if nothing in it changed, as when the desktop has spoilt the window's picture.
  void ShowAgain() { again_ = true; }
  // Paints each mended frame whole as well, aside, and counts where the two differ. One that differs is painted
  // whole before it is shown.
  void Compare() { comparing_ = true; }
  const Counts& counts() const { return counts_; }

 private:
  void CompareWithWhole(const DrawList& list);

  Painter& painter_;
  std::optional<std::vector<Quad>> shown_;
  std::uint64_t shownContents_ = 0;
  std::pair<int, int> size_{};
  bool again_ = false;
  bool comparing_ = false;
  Counts counts_;
};

}  // namespace fern
