/*
 * Draws a laid-out text into an image for one display scale. The constructor stamps the glyphs
 * once, at FINENESS times the display's resolution and inside a margin; Pixels adds the outline
 * and shadow to a copy and halves it, and BoxAt allows for the same margin.
 */
#include "engine/text_image.h"

#include "engine/font.h"

namespace fern {
namespace {

// Letters are placed on half pixels, which keeps small text evenly spaced.
constexpr int FINENESS = 2;
// Room for accents and tails, as a share of the font size.
constexpr float OVERHANG = 0.25f;

// Channels come out multiplied by alpha: an opaque colour with red 200 at cover 128 gives alpha
// 128 and red 100.
Pixel Covered(Color color, int cover) {
  const int alpha = color.a * cover / 255;
  const auto part = [&](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
  return {part(color.r), part(color.g), part(color.b), static_cast<std::uint8_t>(alpha)};
}

void Stamp(Image& image, const Glyph& glyph, int penX, int penY, Color color) {
  const int left = penX + glyph.left;
  const int top = penY + glyph.top;
  for (int y = std::max(0, -top); y < std::min(glyph.height, image.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(glyph.width, image.width - left); ++x) {
      const int cover = glyph.cover[static_cast<std::size_t>(y) * glyph.width + x];
      Pixel& pixel = image.At(left + x, top + y);
      // Glyph boxes may overlap: the empty part of one must not wipe its neighbour.
      if (cover > pixel.a) pixel = Covered(color, cover);
    }
  }
}

// How far each pixel lies from the nearest letter, by one sweep down and one up.
std::vector<float> DistancesToInk(const Image& image) {
  constexpr float FAR = 1e6f;
  constexpr float DIAGONAL = 1.38f;
  std::vector<float> distances(image.pixels.size());
  std::ranges::transform(image.pixels, distances.begin(), [](Pixel p) { return p.a > 0 ? 1 - p.a / 255.f : FAR; });
  const auto sweep = [&](std::ptrdiff_t i, std::ptrdiff_t end, std::ptrdiff_t step) {
    for (float* d = distances.data(); i != end; i += step) {
      const std::ptrdiff_t behind = i - step * image.width;
      // Reads just the neighbours that this sweep has passed, so distances build up along the way;
      // the second sweep brings in ink from the other side.
      d[i] = std::min({d[i], d[i - step] + 1, d[behind] + 1, d[behind - 1] + DIAGONAL, d[behind + 1] + DIAGONAL});
    }
  };
  // The margins are clear, so it does no harm that a row's end leads on to the next row.
  const std::ptrdiff_t first = image.width + 1;
  // Both ends stop a row and a pixel short, which keeps behind - 1 and behind + 1 inside the
  // array.
  const std::ptrdiff_t last = std::ssize(distances) - first - 1;
  sweep(first, last + 1, 1);
  sweep(last, first - 1, -1);
  return distances;
}

Image Outlined(Image image, Color color, float width, int drop) {
  const std::vector<float> distances = DistancesToInk(image);
  const std::size_t dropped = static_cast<std::size_t>(drop) * image.width;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // The second distance belongs to the pixel `drop` rows higher, so the outline appears again
    // that far down.
    const float distance = i >= dropped ? std::min(distances[i], distances[i - dropped]) : distances[i];
    if (distance >= width + 1) continue;
    Pixel& pixel = image.pixels[i];
    // The edge fades over one pixel, and the outline takes only the cover that the letter leaves,
    // so the sums stay within 255. With width 2, distance 2.5 on a clear pixel gives cover 127.
    const Pixel under = Covered(color, static_cast<int>(std::min(width + 1 - distance, 1.f) * (255 - pixel.a)));
    pixel.r += under.r;
    pixel.g += under.g;
    pixel.b += under.b;
    pixel.a += under.a;
  }
  return image;
}

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }
int Round(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// margin_ counts display pixels and must be declared before letters_, whose size needs it.
TextImage::TextImage(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit, Font& font)
    : ink(ink),
      pixelsPerUnit(pixelsPerUnit),
      margin_(Ceil((layout.fontSize * OVERHANG + ink.outline + ink.shadow) * pixelsPerUnit) + 1),
      letters_((Ceil(layout.size.x * pixelsPerUnit) + 2 * margin_) * FINENESS,
               (Ceil(layout.size.y * pixelsPerUnit) + 2 * margin_) * FINENESS) {
  const float zoom = pixelsPerUnit * FINENESS;
  const int pixelSize = std::max(1, Round(layout.fontSize * zoom));
  for (const TextLayout::Letter& letter : layout.letters) {
    // Across, pens round to half pixels; down, to whole ones: at scale 1, 10.3 becomes 10.5 across
    // but 10 down.
    Stamp(letters_, font.GlyphOf(letter.code, pixelSize), margin_ * FINENESS + Round(letter.pen.x * zoom),
          (margin_ + Round(letter.pen.y * pixelsPerUnit)) * FINENESS, letter.color.value_or(ink.color));
  }
}

Rect TextImage::BoxAt(Vec2 corner) const {
  const Vec2 size = Vec2{letters_.width, letters_.height} / (FINENESS * pixelsPerUnit);
  // World y grows upwards, so the margin is added to y and the height subtracted.
  const Vec2 topLeft = corner + Vec2{-margin_, margin_} / pixelsPerUnit;
  return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

Image TextImage::Pixels(int) const {
  if (ink.outline <= 0 && ink.shadow <= 0) return letters_.Halved();
  const float zoom = pixelsPerUnit * FINENESS;
  return Outlined(letters_, ink.outlineColor, ink.outline * zoom, Round(ink.shadow * zoom)).Halved();
}

}  // namespace fern
