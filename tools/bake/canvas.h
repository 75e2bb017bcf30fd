#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fern::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A baked picture, or a PNG file.
Surface ReadPicture(const std::filesystem::path& file);

// A transparent image to draw on.
class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* Pen() const { return pen_.get(); }
  void DrawSvg(const std::string& svg);
  void WritePng(const std::filesystem::path& file) const;
  // A WebP file. Lossy, it is a fifth of the size of a PNG file and looks the same, but for crisp small pieces.
  void WriteWebp(const std::filesystem::path& file, bool lossless) const;
  // The same at half the size.
  Canvas Halved() const;
  // Nothing but the pixels, red, green, blue and alpha bytes with the colours multiplied by alpha, squeezed with
  // Zstandard: much larger than WebP, but ready in a tenth of the time.
  void WriteSqueezed(const std::filesystem::path& file) const;

 private:
  Surface surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace fern::bake
