#pragma once

#include <cstdint>

#include "engine/image_cache.h"
#include "engine/painter.h"

namespace fern {

// Paints a frame without a display, sampling and blending as a graphics card does.
class SoftPainter {
 public:
  Image Paint(const DrawList& list);
  // Paints only `areas` of `frame`, each just as it is in a whole frame.
  void Paint(const DrawList& list, Image& frame, const std::vector<Rect>& areas);

 private:
  ImageCache<Image> images_;
};

// A display that paints with the processor, into a canvas that it shows by copying it whole into its buffers. One
// buffer is kept and painted over, as most displays do, until `turnsFrom` frames have been shown; from then on
// `buffers` take turns, those added starting as copies of the last frame, as when a compositor starts to take the
// window's frames.
class SoftDisplay : public Painter {
 public:
  struct Setup {
    int buffers = 1;
    std::int64_t turnsFrom = 0;
  };

  explicit SoftDisplay(Setup setup) : setup_(setup) {}

  void Paint(const DrawList& list) override;
  bool Mend(const DrawList& list, const std::vector<Rect>& areas) override;
  std::vector<Pixel> Read(const Rect& area) override;
  std::vector<Pixel> ReadWhole(const DrawList& list) override;
  void Present() override;
  // Spoils the canvas's pixels, as a display does that loses its render targets.
  void Lose();

  const Image& shown() const { return shown_; }
  std::int64_t presented() const { return presented_; }

 private:
  Setup setup_;
  SoftPainter painter_;
  Image canvas_;
  bool holds_ = false;  // Whether the canvas holds the last frame painted.
  std::vector<Image> buffers_;
  std::size_t back_ = 0;
  std::int64_t presented_ = 0;
  Image shown_;
};

}  // namespace fern
