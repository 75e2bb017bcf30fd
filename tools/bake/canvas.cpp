/*
 * Turns SVG drawings into pixels on a cairo image surface, reads pictures back into such surfaces,
 * and writes them out as PNG, WebP or Zstandard-squeezed pixels. A canvas is drawn on through its
 * pen, may be halved, and is then handed to one of the writers. Cairo's pixels have their colours
 * multiplied by alpha while WebP wants them plain, so the WebP paths convert on the way in and
 * out. The writers fill a sibling file first and rename it once it is complete, and failures are
 * thrown as std::runtime_error.
 */
#include "canvas.h"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zstd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace fern::bake {

namespace {

// Cairo keeps the colours multiplied by alpha, in 32-bit words of alpha, red, green and blue.
std::uint8_t Divided(std::uint32_t colour, std::uint32_t alpha) {
  // Half of alpha is added so that the division rounds to the nearest: 64 at alpha 128 gives
  // (16320 + 64) / 128 = 128. A multiplied colour is never above its alpha, which keeps the result
  // within a byte.
  return static_cast<std::uint8_t>(alpha == 0 ? 0 : (colour * 255 + alpha / 2) / alpha);
}
// Rounds to the nearest too: 128 at alpha 128 gives (16384 + 127) / 255 = 64, which Divided turns
// back into 128.
std::uint32_t Multiplied(std::uint32_t colour, std::uint32_t alpha) { return (colour * alpha + 127) / 255; }

void Replace(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // An interrupted bake must not leave half a picture under the real name.
  const std::string sibling = file.string() + ".part";
  // Flushing makes a full disk show here, and the temporary stream closes at the end of the
  // condition, so the file is complete before it is renamed.
  if (!(std::ofstream(sibling, std::ios::binary) << bytes).flush()) throw std::runtime_error("cannot write " + sibling);
  std::filesystem::rename(sibling, file);
}

}  // namespace

// The content decides the format, not the file's name. Whatever WebP cannot decode goes to cairo's
// PNG reader, so a missing or damaged file ends in the throw there.
Surface ReadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  uint8_t* rgba = bytes.starts_with("\x89PNG") ? nullptr : WebPDecodeRGBA(data, bytes.size(), &width, &height);
  if (!rgba) {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot read " + file.string());
    }
    return surface;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Cairo counts the stride in bytes, and it may be more than the width needs. Divided by 4 it
  // steps through whole pixels.
  const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
      const uint32_t a = p[3];
      // Cairo's pixel is a word in the machine's own byte order, so it is put together by shifts
      // and not byte by byte.
      pixels[y * stride + x] = a << 24 | Multiplied(p[0], a) << 16 | Multiplied(p[1], a) << 8 | Multiplied(p[2], a);
    }
  }
  WebPFree(rgba);
  // Cairo has to be told that the pixels were changed without it, or it may go on using what it
  // had cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// The pen is made from the surface, so `surface_` must stay declared before `pen_`.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {}

// Fits the drawing into the whole canvas, over what is there already. A drawing that cannot be
// parsed and one that cannot be rendered both leave `error` set and end in the same throw.
void Canvas::DrawSvg(const std::string& svg) {
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle whole = {0, 0, static_cast<double>(cairo_image_surface_get_width(surface_.get())),
                                 static_cast<double>(cairo_image_surface_get_height(surface_.get()))};
    rsvg_handle_render_document(handle, Pen(), &whole, &error);
    g_object_unref(handle);
  }
  if (!error) return;
  // The text belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  // An interrupted bake must not leave half a picture under the real name.
  const std::string sibling = file.string() + ".part";
  // Cairo writes the file by itself here, so the steps of Replace are repeated around it.
  if (cairo_surface_write_to_png(surface_.get(), sibling.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(sibling, file);
}

void Canvas::WriteWebp(const std::filesystem::path& file, bool lossless) const {
  // Nearly as good as the drawing itself; the alpha is kept exactly, so that the outlines keep their edges.
  constexpr float QUALITY = 90;
  // When lossless, the encoder takes the quality as how hard to work for a small file, not as how
  // true the picture stays.
  constexpr float LOSSLESS_EFFORT = 70;
  cairo_surface_t* surface = surface_.get();
  // Drawing that cairo still holds back must reach the memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  // Rows are packed without the stride's padding, which is why the import below is given `width *
  // 4`.
  std::string rgba(static_cast<size_t>(width) * height * 4, '\0');
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = pixels[y * stride + x];
      const uint32_t a = pixel >> 24;
      char* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      out[0] = static_cast<char>(Divided(pixel >> 16 & 0xff, a));
      out[1] = static_cast<char>(Divided(pixel >> 8 & 0xff, a));
      out[2] = static_cast<char>(Divided(pixel & 0xff, a));
      out[3] = static_cast<char>(a);
    }
  }
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, lossless ? LOSSLESS_EFFORT : QUALITY) ||
      !WebPPictureInit(&picture)) {
    throw std::runtime_error("the WebP library does not match its headers");
  }
  // The preset fills in the whole config, so these settings must come after it.
  config.lossless = lossless ? 1 : 0;
  config.use_sharp_yuv = 1;
  config.alpha_quality = 100;
  // Keeps the imported pixels as ARGB. Lossless encoding needs them so, and lossy encoding then
  // does its own conversion, where `use_sharp_yuv` counts.
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool done = WebPPictureImportRGBA(&picture, reinterpret_cast<const uint8_t*>(rgba.data()), width * 4) &&
                    WebPEncode(&config, &picture);
  // The picture and the writer's memory are released before `done` is looked at, so that a failure
  // leaks neither.
  WebPPictureFree(&picture);
  const std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPMemoryWriterClear(&writer);
  if (!done) throw std::runtime_error("cannot encode " + file.string());
  Replace(file, bytes);
}

Canvas Canvas::Halved() const {
  const int width = cairo_image_surface_get_width(surface_.get());
  const int height = cairo_image_surface_get_height(surface_.get());
  // Odd sizes round up, so that no edge is cut off: 5 by 4 becomes 3 by 2.
  Canvas half((width + 1) / 2, (height + 1) / 2);
  cairo_scale(half.Pen(), 0.5, 0.5);
  cairo_set_source_surface(half.Pen(), surface_.get(), 0, 0);
  // With an odd size the last column or row reaches half a pixel past the source. Padding repeats
  // the edge there, where it would otherwise fade into transparency. The setting belongs to the
  // source pattern, so it must follow the call that sets the source.
  cairo_pattern_set_extend(cairo_get_source(half.Pen()), CAIRO_EXTEND_PAD);
  cairo_paint(half.Pen());
  return half;
}

void Canvas::WriteSqueezed(const std::filesystem::path& file) const {
  constexpr int SQUEEZE = 19;  // Slow to bake, and no slower to open than the lightest.
  cairo_surface_t* surface = surface_.get();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red, green, blue, then alpha, whatever the machine's byte order. Neither width nor height
      // is stored, so whoever opens the file must know them.
      for (const int shift : {16, 8, 0, 24}) bytes += static_cast<char>(pixels[y * stride + x] >> shift);
    }
  }
  // Room for the worst case, so the squeezing cannot run out of it; the string is cut to the true
  // size afterwards.
  std::string squeezed(ZSTD_compressBound(bytes.size()), '\0');
  const size_t size = ZSTD_compress(squeezed.data(), squeezed.size(), bytes.data(), bytes.size(), SQUEEZE);
  // The returned size doubles as an error code, so it must be tested before it is used as a
  // length.
  if (ZSTD_isError(size)) throw std::runtime_error("cannot squeeze " + file.string());
  squeezed.resize(size);
  Replace(file, squeezed);
}

}  // namespace fern::bake
