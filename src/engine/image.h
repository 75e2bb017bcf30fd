#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fern {

// Colour already multiplied by alpha, so that filtering leaves no dark fringes.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Pixels in rows from the top.
struct Image {
  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool IsOpaque() const;
  Image Halved() const;

  // A file that cannot be read gives one clear pixel.
  static Image Load(const std::string& file);
  // A PNG file's bytes, 24-bit RGB.
  std::string ToPng() const;
};

// Something to draw, whose pixels are made when a painter first needs them.
class ImageSource {
 public:
  virtual ~ImageSource() = default;

  // Level n is 2^n times smaller. May be called on any thread.
  virtual Image Pixels(int level) const = 0;
  // Whether the pixels are cheap to make again and not likely to be needed for long.
  virtual bool IsFleeting() const { return false; }

  // Never used twice, as an address might be.
  const std::uint64_t id = ++lastId_;

 private:
  static inline std::uint64_t lastId_ = 0;
};

}  // namespace fern
