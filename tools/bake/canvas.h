#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fern::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface ReadPng(const std::filesystem::path& file);

// A transparent image to draw on.
class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* Pen() const { return pen_.get(); }
  void DrawSvg(const std::string& svg);
  void WritePng(const std::filesystem::path& file) const;
  // Nothing but the pixels: red, green, blue and alpha bytes, the colours multiplied by alpha.
  void WriteRaw(const std::filesystem::path& file) const;

 private:
  Surface surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace fern::bake
