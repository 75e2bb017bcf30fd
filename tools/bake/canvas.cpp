#include "canvas.h"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace fern::bake {

Surface ReadPng(const std::filesystem::path& file) {
  Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot read " + file.string());
  return surface;
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {}

void Canvas::DrawSvg(const std::string& svg) {
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle whole = {0, 0, static_cast<double>(cairo_image_surface_get_width(surface_.get())),
                                 static_cast<double>(cairo_image_surface_get_height(surface_.get()))};
    rsvg_handle_render_document(handle, Pen(), &whole, &error);
    g_object_unref(handle);
  }
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  // An interrupted bake must not leave half a picture under the real name.
  const std::string sibling = file.string() + ".part";
  if (cairo_surface_write_to_png(surface_.get(), sibling.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(sibling, file);
}

void Canvas::WriteRaw(const std::filesystem::path& file) const {
  cairo_surface_t* surface = surface_.get();
  cairo_surface_flush(surface);
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    for (const int shift : {16, 8, 0, 24}) bytes += static_cast<char>(pixels[i] >> shift);
  }
  const std::string sibling = file.string() + ".part";
  if (!(std::ofstream(sibling, std::ios::binary) << bytes).flush()) throw std::runtime_error("cannot write " + sibling);
  std::filesystem::rename(sibling, file);
}

}  // namespace fern::bake
