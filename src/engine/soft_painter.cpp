/*
 * Paints draw lists with the processor. Each area is blacked and then gets the quads in list
 * order; a pixel's centre is taken back through the quad's inverse map to the unit square, and
 * from there to a texel. Colours come already multiplied by their alpha, so blending adds them to
 * what is left of the pixel below. SoftDisplay keeps such a frame as its canvas, which Mend
 * repairs and Present copies to the buffer whose turn it is.
 */
#include "engine/soft_painter.h"

#include <bit>

namespace fern {
namespace {

// A pixel spread over four 16-bit lanes, so that one multiplication weighs all its channels.
using Lanes = std::uint64_t;
constexpr Lanes LOW_BYTES = 0x00FF00FF00FF00FF;
constexpr Pixel BLACK{0, 0, 0, 255};

// Bytes 0 and 2 stay where they are, and the shift takes bytes 1 and 3 to bits 32 and 48. Gather
// shifts them back.
Lanes Spread(Pixel pixel) {
  const Lanes packed = std::bit_cast<std::uint32_t>(pixel);
  return (packed | packed << 24) & LOW_BYTES;
}

Pixel Gather(Lanes lanes) { return std::bit_cast<Pixel>(static_cast<std::uint32_t>(lanes | lanes >> 24)); }

// `weight` runs from 0 to 256.
Lanes Mix(Lanes a, Lanes b, int weight) { return (a * (256 - weight) + b * weight) >> 8 & LOW_BYTES; }

// Mixes the four nearest pixels. Texel 1.0 becomes 128, halfway between pixels 0 and 1.
Pixel Sample(const Image& image, Vec2 texel) {
  // In 256ths of a pixel, counted from the centre of the first one.
  const int x = std::clamp(static_cast<int>(texel.x * 256 - 127.5f), 0, (image.width - 1) * 256);
  const int y = std::clamp(static_cast<int>(texel.y * 256 - 127.5f), 0, (image.height - 1) * 256);
  const Pixel* upper = &image.At(x >> 8, y >> 8);
  // The clamp leaves no fraction in the last row or column, so no neighbour beyond the image is
  // read.
  const Pixel* lower = y & 255 ? upper + image.width : upper;
  const int right = x & 255 ? 1 : 0;
  return Gather(Mix(Mix(Spread(upper[0]), Spread(upper[right]), x & 255),
                    Mix(Spread(lower[0]), Spread(lower[right]), x & 255), y & 255));
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  // The one added lets a tint of 255 leave a channel as it is.
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * (b + 1) >> 8); };
  return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
}

// No colour channel of `over` may exceed its alpha, or the sum can pass 255 and spill into another
// channel. Alpha 128 over a channel of 255 leaves 127 of it, so the sum is at most 255.
void Blend(Pixel& under, Pixel over) {
  under = Gather(Spread(over) + (Spread(under) * (256 - over.a) >> 8 & LOW_BYTES));
}

void PaintQuad(Image& frame, const Quad& quad, const Image* image, const Rect& within) {
  if (quad.map.Determinant() == 0) return;
  // Off the exact centre, so that a pixel on the seam of two quads belongs to one of them despite rounding.
  constexpr float CENTRE = 0.5037f;
  const Rect area = quad.map.Bounds(WHOLE_IMAGE).Intersection(quad.clip).Intersection(within);
  const Affine toSquare = quad.map.Inverse();
  const Vec2 texels = image ? Vec2{image->width, image->height} : Vec2{};
  const Affine toTexel = Affine::Of(quad.part.min * texels, quad.part.Size() * texels);
  const bool plain = quad.tint == Pixel{255, 255, 255, 255};
  for (int y = static_cast<int>(area.min.y); static_cast<float>(y) < area.max.y; ++y) {
    for (int x = static_cast<int>(area.min.x); static_cast<float>(x) < area.max.x; ++x) {
      const Vec2 point = toSquare({x + CENTRE, y + CENTRE});
      // The bounds of a turned quad also take in pixels outside it.
      if (!WHOLE_IMAGE.Contains(point)) continue;
      const Pixel pixel = image ? Sample(*image, toTexel(point)) : quad.tint;
      if (pixel.a != 0) Blend(frame.At(x, y), plain || !image ? pixel : Tinted(pixel, quad.tint));
    }
  }
}

}  // namespace

Image SoftPainter::Paint(const DrawList& list) {
  Image frame(list.width(), list.height(), BLACK);
  Paint(list, frame, {{{0, 0}, {frame.width, frame.height}}});
  return frame;
}

void SoftPainter::Paint(const DrawList& list, Image& frame, const std::vector<Rect>& areas) {
  images_.Prepare(list, [](Image image) { return image; });
  for (const Rect& area : areas) {
    // Whole pixels only, as the areas of a change are.
    const Rect within = area.Intersection({{0, 0}, {frame.width, frame.height}});
    // Blending adds to what is there, so the old pixels must go first.
    for (int y = static_cast<int>(within.min.y); static_cast<float>(y) < within.max.y; ++y) {
      for (int x = static_cast<int>(within.min.x); static_cast<float>(x) < within.max.x; ++x) frame.At(x, y) = BLACK;
    }
    for (const Quad& quad : list.quads()) PaintQuad(frame, quad, quad.source ? &images_.Of(quad) : nullptr, within);
  }
}

void SoftDisplay::Paint(const DrawList& list) {
  canvas_ = painter_.Paint(list);
  holds_ = true;
}

bool SoftDisplay::Mend(const DrawList& list, const std::vector<Rect>& areas) {
  // After Lose or a change of size, only a whole Paint will do.
  if (!holds_ || canvas_.width != list.width() || canvas_.height != list.height()) return false;
  painter_.Paint(list, canvas_, areas);
  return true;
}

std::vector<Pixel> SoftDisplay::Read(const Rect& area) {
  const Rect within = area.Intersection({{0, 0}, {canvas_.width, canvas_.height}});
  std::vector<Pixel> pixels;
  for (int y = static_cast<int>(within.min.y); static_cast<float>(y) < within.max.y; ++y) {
    for (int x = static_cast<int>(within.min.x); static_cast<float>(x) < within.max.x; ++x) {
      pixels.push_back(canvas_.At(x, y));
    }
  }
  return pixels;
}

std::vector<Pixel> SoftDisplay::ReadWhole(const DrawList& list) { return painter_.Paint(list).pixels; }

void SoftDisplay::Present() {
  if (buffers_.empty()) buffers_.resize(setup_.turnsFrom == 0 ? static_cast<std::size_t>(setup_.buffers) : 1);
  // Whatever older frame the buffer held is painted over.
  buffers_[back_] = canvas_;
  shown_ = buffers_[back_];
  // With 2 buffers and `turnsFrom` 3, the third frame still goes to the only buffer; the second
  // then starts as its copy and takes the fourth. Growing before `back_` moves on lets it reach
  // the new one.
  if (++presented_ == setup_.turnsFrom) buffers_.resize(static_cast<std::size_t>(setup_.buffers), shown_);
  back_ = (back_ + 1) % buffers_.size();
}

void SoftDisplay::Lose() {
  for (Pixel& pixel : canvas_.pixels) pixel = {255, 0, 255, 255};
  holds_ = false;
}

}  // namespace fern
