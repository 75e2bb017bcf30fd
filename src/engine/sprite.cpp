/*
 * Turns sprites and plates into quads on a draw list. DrawPicture flips and culls first, then cuts
 * the picture into nine slices, repeats it as tiles or fits it as one quad. A rounded plate takes
 * the sliced way too, with a disc computed here as its picture. World y grows upwards but image
 * rows run down, so the top of a box is paired with the first row.
 */
#include "engine/sprite.h"

#include <array>

#include "engine/draw_list.h"

namespace fern {
namespace {

// The corners of every rounded plate.
class Disc : public ImageSource {
 public:
  static constexpr int SIZE = 256;
  // Leaves two texels in the middle, which stretch into the straight edges.
  static constexpr float CORNER = SIZE / 2.f - 1;

  Image Pixels(int level) const override {
    const int size = SIZE >> level;
    const float radius = static_cast<float>(size) / 2;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Full up to a quarter of a pixel inside the rim, fading to nothing three quarters outside
        // it.
        const float inside = radius + 0.75f - Distance({x + 0.5f, y + 0.5f}, {radius, radius});
        const auto cover = static_cast<std::uint8_t>(255 * std::clamp(inside, 0.f, 1.f));
        image.At(x, y) = {cover, cover, cover, cover};
      }
    }
    return image;
  }
};

// `zoom` is the units that a texel of the border takes; a box too small for its borders gets smaller ones.
void AddSliced(DrawList& list, const Placement& placement, const Rect& box, Color color, const ImageSource& source,
               Vec2 texels, const Slices& slices, float zoom) {
  // Borders of 40 and 40 in a box 50 wide give 0.625, so 25 each. Both axes share the smaller
  // zoom, which keeps the corners in shape.
  if (slices.left + slices.right > 0) zoom = std::min(zoom, box.Size().x / (slices.left + slices.right));
  if (slices.top + slices.bottom > 0) zoom = std::min(zoom, box.Size().y / (slices.top + slices.bottom));
  const std::array xs{box.min.x, box.min.x + slices.left * zoom, box.max.x - slices.right * zoom, box.max.x};
  const std::array ys{box.max.y, box.max.y - slices.top * zoom, box.min.y + slices.bottom * zoom, box.min.y};
  const std::array us{0.f, slices.left / texels.x, 1 - slices.right / texels.x, 1.f};
  const std::array vs{0.f, slices.top / texels.y, 1 - slices.bottom / texels.y, 1.f};
  const int level = list.LevelFor(placement, {zoom, zoom});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      list.Add(placement, {{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}}, color, &source, level,
               {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}});
    }
  }
}

void AddTiled(DrawList& list, const Placement& placement, const Rect& box, Color color, const Picture& picture) {
  const int level = list.LevelFor(placement, {1, 1});
  // A box 250 wide and a picture 100 wide give 2.5, so three columns, the last showing the
  // picture's left half.
  const Vec2 tiles = box.Size() / picture.size;
  for (int row = 0; row < tiles.y; ++row) {
    const float top = box.max.y - row * picture.size.y;
    for (int col = 0; col < tiles.x; ++col) {
      const float left = box.min.x + col * picture.size.x;
      const Rect tile = box.Intersection({{left, top - picture.size.y}, {left + picture.size.x, top}});
      list.Add(placement, tile, color, &picture, level, {{0, 0}, tile.Size() / picture.size});
    }
  }
}

}  // namespace

Vec2 Sprite::BoxSize() const {
  if (!picture || (size.x != 0 && size.y != 0)) return size;
  if (slices.Any()) return {size.x != 0 ? size.x : picture->size.x, size.y != 0 ? size.y : picture->size.y};
  // Keeps the proportions: 200 by 100 given a width of 50 becomes 50 by 25.
  if (size.x != 0) return picture->size * (size.x / picture->size.x);
  if (size.y != 0) return picture->size * (size.y / picture->size.y);
  return picture->size;
}

void Sprite::DrawPicture(DrawList& list, Placement placement, const Picture* shown) const {
  if (!shown) return;
  Rect box = Box();
  // Mirrors about the pivot, which can move the box, so it comes before CanSee.
  if (flipX || flipY) placement.world = placement.world * Affine::Of({}, {flipX ? -1 : 1, flipY ? -1 : 1});
  if (!list.CanSee(placement, box)) return;
  if (slices.Any()) return AddSliced(list, placement, box, color, *shown, shown->size, slices, 1);
  if (fit == Fit::Tile) return AddTiled(list, placement, box, color, *shown);

  // A 100 by 100 picture in a 300 by 100 box gives 3 and 1. Contain takes 1 and narrows the box to
  // 100; Cover takes 3 and shows the middle third of the height.
  Vec2 zoom = box.Size() / shown->size;
  Rect part = WHOLE_IMAGE;
  if (fit == Fit::Contain) {
    zoom.x = zoom.y = std::min(zoom.x, zoom.y);
    box = {-shown->size * zoom * pivot, shown->size * zoom * (Vec2{1, 1} - pivot)};
  } else if (fit == Fit::Cover) {
    zoom.x = zoom.y = std::max(zoom.x, zoom.y);
    part = Rect::Around({0.5f, 0.5f}, box.Size() / (shown->size * zoom));
  }
  list.Add(placement, box, color, shown, list.LevelFor(placement, zoom), part);
}

void Plate::Draw(DrawList& list, const Placement& placement) {
  // Static because the quads point to it after Draw has returned.
  static const Disc DISC;
  if (radius <= 0) return list.Add(placement, Box(), color);
  AddSliced(list, placement, Box(), color, DISC, {Disc::SIZE, Disc::SIZE},
            {Disc::CORNER, Disc::CORNER, Disc::CORNER, Disc::CORNER}, radius / Disc::CORNER);
}

}  // namespace fern
