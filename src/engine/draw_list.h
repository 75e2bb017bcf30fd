#pragma once

#include <vector>

#include "core/color.h"
#include "engine/image.h"
#include "engine/node.h"

namespace fern {

inline constexpr Rect WHOLE_IMAGE{{0, 0}, {1, 1}};

// A part of an image laid on the screen. Its coordinates are pixels from the top left corner.
struct Quad {
  Affine map;                 // of the unit square, whose origin is the part's top left corner
  const ImageSource* source;  // null: plain colour
  std::uint64_t sourceId;
  int level;
  Rect part;  // 0 to 1 across the image, from its top left corner
  Pixel tint;
  Rect clip;
  Depth depth;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// One frame, ready for a painter: what can be seen, back to front. It holds until the scene next changes.
class DrawList {
 public:
  // `moving` says that more frames follow, so that what is in motion may be drawn a little less sharply.
  void Begin(const Rect& visible, int width, int height, bool moving);
  // `box` is local to the placement.
  void Add(const Placement& placement, const Rect& box, Color color, const ImageSource* source = nullptr, int level = 0,
           const Rect& part = WHOLE_IMAGE);
  void Finish();

  bool CanSee(const Placement& placement, const Rect& box) const {
    return !placement.world.Bounds(box).Intersection(placement.clip).Empty();
  }
  // Which size of an image to draw when each of its pixels takes `zoom` local units.
  int LevelFor(const Placement& placement, Vec2 zoom) const;
  // The nearest world point that lies on a pixel's corner.
  Vec2 Snapped(Vec2 world) const;
  float PixelsPerUnit() const { return toPixels_.xAxis.x; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool moving() const { return moving_; }
  const std::vector<Quad>& quads() const { return quads_; }
  // Two lists that give the same number, other than 0, hold the same parts: the stage gives a frame that it did not
  // change the number of the last one.
  std::uint64_t contents() const { return contents_; }

 private:
  // The stage keeps the parts of a still scene from one frame to the next.
  friend class Stage;

  std::vector<Quad> quads_;
  Affine toPixels_;
  int width_ = 0;
  int height_ = 0;
  bool moving_ = false;
  std::uint64_t contents_ = 0;
};

// Where, in pixels within `whole`, a frame of `after` may look different from one of `before`: a few rectangles, none
// when it looks the same.
std::vector<Rect> ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& after, const Rect& whole);

}  // namespace fern
