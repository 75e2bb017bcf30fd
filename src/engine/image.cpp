/*
 * Reads picture files into premultiplied pixels, shrinks them by halves and encodes them as PNG in
 * memory. Load multiplies colour by alpha once, and Halved relies on that when it averages
 * channels independently. SDL surfaces serve only as a passage to and from the pixel vector.
 */
#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/sdl_pointer.h"

namespace fern {
namespace {

// Adding 127 rounds to nearest: 200 times 128 gives 25727 / 255, so 100. A factor of 255 changes
// nothing.
constexpr std::uint8_t Times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

// SDL's write callback: it must return the number of objects written, not bytes, as fewer than
// `count` means failure.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Image Image::Halved() const {
  // Odd sizes round up, so 5 becomes 3 and the last column or row is averaged with itself.
  Image half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    Pixel* row = &half.At(0, y);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      row[x] = Mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
    }
  }
  return half;
}

Image Image::Load(const std::string& file) {
  SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Reached when either reading or conversion fails.
  if (!surface) return {1, 1};

  Image image;
  image.width = surface->w;
  image.height = surface->h;
  const auto* first = static_cast<const Pixel*>(surface->pixels);
  // Copied as one block, which needs rows without padding between them.
  image.pixels.assign(first, first + static_cast<std::size_t>(surface->w) * surface->h);
  for (Pixel& p : image.pixels) {
    if (p.a != 255) p = {Times(p.r, p.a), Times(p.g, p.a), Times(p.b, p.a), p.a};
  }
  return image;
}

std::string Image::ToPng() const {
  // Alpha is dropped, so partly clear pixels come out as if laid over black.
  const SdlPointer<SDL_Surface> rgb(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  std::string png;
  SDL_RWops stream{};
  // Only writing is provided, so the save call below gets 0 to leave the stream unclosed.
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  if (!rgb ||
      SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * static_cast<int>(sizeof(Pixel)),
                        SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) != 0 ||
      IMG_SavePNG_RW(rgb.get(), &stream, 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  return png;
}

}  // namespace fern
