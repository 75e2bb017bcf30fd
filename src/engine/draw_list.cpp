#include "engine/draw_list.h"

namespace fern {
namespace {

constexpr int SMALLEST_LEVEL = 5;

Pixel TintOf(Color color, const Placement& placement) {
  const float alpha = std::clamp(placement.alpha, 0.f, 1.f) * color.a / 255;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every sprite.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
  const float light = alpha * placement.brightness;
  return {byte(color.r * light), byte(color.g * light), byte(color.b * light), byte(255 * alpha)};
}

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

}  // namespace

void DrawList::Begin(const Rect& visible, int width, int height, bool moving) {
  quads_.clear();
  width_ = width;
  height_ = height;
  moving_ = moving;
  const Vec2 scale{width / visible.Size().x, -height / visible.Size().y};
  toPixels_ = Affine::Of(-Vec2{visible.min.x, visible.max.y} * scale, scale);
}

void DrawList::Add(const Placement& placement, const Rect& box, Color color, const ImageSource* source, int level,
                   const Rect& part) {
  const Pixel tint = TintOf(color, placement);
  if (tint.a == 0 || box.Empty() || !CanSee(placement, box)) return;
  const Affine map = toPixels_ * placement.world * Affine::Of({box.min.x, box.max.y}, box.Size() * Vec2{1, -1});
  const Rect clip = toPixels_.Bounds(placement.clip);
  quads_.push_back({map,
                    source,
                    source ? source->id : 0,
                    level,
                    part,
                    tint,
                    {Rounded(clip.min), Rounded(clip.max)},
                    placement.depth});
}

// Bilinear filtering is smooth down to half size; below that a smaller copy is needed.
int DrawList::LevelFor(const Placement& placement, Vec2 zoom) const {
  const Affine& world = placement.world;
  float pixelsPerTexel = PixelsPerUnit() * std::max(world.xAxis.Length() * zoom.x, world.yAxis.Length() * zoom.y);
  int level = 0;
  for (; pixelsPerTexel <= 0.51f && level < SMALLEST_LEVEL; pixelsPerTexel *= 2) ++level;
  return level;
}

Vec2 DrawList::Snapped(Vec2 world) const { return toPixels_.Inverse()(Rounded(toPixels_(world))); }

void DrawList::Finish() { std::ranges::stable_sort(quads_, {}, &Quad::depth); }

}  // namespace fern
