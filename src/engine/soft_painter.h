#pragma once

#include "engine/image_cache.h"

namespace fern {

// Paints a frame without a display, sampling and blending as a graphics card does.
class SoftPainter {
 public:
  Image Paint(const DrawList& list);

 private:
  ImageCache<Image> images_;
};

}  // namespace fern
