#include "engine/draw_list.h"

#include <numeric>
#include <tuple>
#include <unordered_map>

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

// An upright part gets whole pixels for its corners: then what creeps along by a fraction of a pixel in a tick leaves
// the frame as it was, and the pieces of a sliced panel still meet. One narrower than a pixel keeps its width.
Affine OnWholePixels(const Affine& map) {
  if (map.xAxis.y != 0 || map.yAxis.x != 0) return map;
  const Vec2 from = Rounded(map.origin);
  const Vec2 size = Rounded(map.origin + Vec2{map.xAxis.x, map.yAxis.y}) - from;
  return {from, {size.x != 0 ? size.x : map.xAxis.x, 0}, {0, size.y != 0 ? size.y : map.yAxis.y}};
}

struct QuadHash {
  std::size_t operator()(const Quad& quad) const {
    const auto bits = [](float value) { return std::hash<float>()(value); };
    return quad.sourceId * 31 + bits(quad.map.origin.x) * 17 + bits(quad.map.origin.y) * 7 + bits(quad.map.xAxis.x) +
           static_cast<std::size_t>(quad.level);
  }
};

// Each quad of `quads`, and whether the other list has it too. Copies count one for one.
std::vector<bool> Shared(const std::vector<Quad>& quads, const std::vector<Quad>& others) {
  std::unordered_map<Quad, int, QuadHash> left;
  for (const Quad& quad : others) ++left[quad];
  std::vector<bool> shared(quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const auto found = left.find(quads[i]);
    shared[i] = found != left.end() && found->second-- > 0;
  }
  return shared;
}

Rect PixelsOf(const Quad& quad) { return quad.map.Bounds(WHOLE_IMAGE).Intersection(quad.clip); }

}  // namespace

void DrawList::Begin(const Rect& visible, int width, int height, bool moving) {
  quads_.clear();
  contents_ = 0;
  width_ = width;
  height_ = height;
  moving_ = moving;
  const Vec2 scale{width / visible.Size().x, -height / visible.Size().y};
  toPixels_ = Affine::Of(-Vec2{visible.min.x, visible.max.y} * scale, scale);
}

void DrawList::Add(const Placement& placement, const Rect& box, Color color, const ImageSource* source, int level,
                   const Rect& part) {
  contents_ = 0;
  const Pixel tint = TintOf(color, placement);
  if (tint.a == 0 || box.Empty() || !CanSee(placement, box)) return;
  const Affine map =
      OnWholePixels(toPixels_ * placement.world * Affine::Of({box.min.x, box.max.y}, box.Size() * Vec2{1, -1}));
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

void DrawList::Finish() {
  contents_ = 0;
  std::ranges::stable_sort(quads_, {}, &Quad::depth);
}

std::vector<Rect> ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& after, const Rect& whole) {
  // A few apart are cheaper to paint than the one around them all; past this many, one will do.
  constexpr std::size_t MOST_AREAS = 8;
  constexpr std::size_t MANY_AREAS = 64;  // Not worth sorting out.
  if (before == after) return {};
  const std::vector<bool> kept = Shared(before, after);
  const std::vector<bool> still = Shared(after, before);
  // What both frames draw must be drawn in the same order, or it may overlap the other way round.
  std::vector<const Quad*> keptOrder;
  std::vector<const Quad*> stillOrder;
  std::vector<Rect> areas;
  const auto note = [&](const std::vector<Quad>& quads, const std::vector<bool>& shared, auto& order) {
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (shared[i]) {
        order.push_back(&quads[i]);
        continue;
      }
      const Rect pixels = PixelsOf(quads[i]);
      if (pixels.Empty()) continue;
      // Filtering may reach into the pixel beside an edge.
      const Rect grown = pixels.Grown(1);
      const Rect area =
          Rect{{std::floor(grown.min.x), std::floor(grown.min.y)}, {std::ceil(grown.max.x), std::ceil(grown.max.y)}}
              .Intersection(whole);
      if (!area.Empty()) areas.push_back(area);
    }
  };
  note(before, kept, keptOrder);
  note(after, still, stillOrder);
  if (!std::ranges::equal(keptOrder, stillOrder, [](const Quad* a, const Quad* b) { return *a == *b; })) {
    return {whole};
  }
  if (areas.size() > MANY_AREAS) {
    return {std::accumulate(areas.begin(), areas.end(), areas.front(),
                            [](const Rect& all, const Rect& area) { return all.Union(area); })};
  }
  const auto size = [](const Rect& area) { return area.Size().x * area.Size().y; };
  // Join two that cost no more together than apart, or, while there are too many, the two that cost least to join.
  while (areas.size() > 1) {
    std::size_t first = 0;
    std::size_t second = 0;
    float cheapest = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const float extra = size(areas[i].Union(areas[j])) - size(areas[i]) - size(areas[j]);
        if (second == 0 || extra < cheapest) std::tie(first, second, cheapest) = std::tuple{i, j, extra};
      }
    }
    if (cheapest > 0 && areas.size() <= MOST_AREAS) break;
    areas[first] = areas[first].Union(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  }
  return areas;
}

}  // namespace fern
