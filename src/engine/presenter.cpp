#include "engine/presenter.h"

#include <algorithm>

namespace fern {
namespace {

// The row through the middle of an area.
Rect MiddleRow(const Rect& area) {
  const float y = std::floor(area.Centre().y);
  return {{area.min.x, y}, {area.max.x, y + 1}};
}

bool AllBlack(const std::vector<Pixel>& pixels) {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0; });
}

}  // namespace

bool Presenter::Show(const DrawList& list) {
  const Rect whole{{0, 0}, {static_cast<float>(list.width()), static_cast<float>(list.height())}};
  const std::pair size{list.width(), list.height()};
  if (size != size_) shown_.reset();
  size_ = size;
  const std::vector<Quad>& quads = list.quads();
  if (shown_ == quads) return false;
  const std::vector<Rect> changed = shown_ ? ChangedAreas(*shown_, quads, whole) : std::vector{whole};
  shown_ = quads;
  // Quads may differ in nothing that shows, such as the clip of one that lies well inside it.
  if (changed.empty()) return false;
  const std::optional<int> age = painter_.BufferAge();
  const bool repair = changed != std::vector{whole} && HoldsLastFrame(age);
  if (repair) {
    painter_.Paint(list, changed);
    ++counts_.repaired;
    if (comparing_) CompareWithWhole(list, whole);
  } else {
    painter_.Paint(list);
  }
  proofs_.clear();
  if (age || keeps_ == false) {
    painter_.Present();
  } else {
    for (const Rect& area : repair ? changed : std::vector{whole}) {
      proofs_.push_back({MiddleRow(area), painter_.Read(MiddleRow(area))});
    }
    painter_.Present();
    // The first whole frame tells: a buffer that takes turns with another comes back as it was made, or as it was a
    // frame or two before, and one shown for the first time has never been painted. A black row leaves it open.
    if (!keeps_ && !AllBlack(proofs_.front().pixels)) {
      keeps_ = painter_.Read(proofs_.front().row) == proofs_.front().pixels;
    }
  }
  ++counts_.shown;
  return true;
}

void Presenter::Forget() {
  shown_.reset();
  keeps_.reset();
  proofs_.clear();
}

bool Presenter::HoldsLastFrame(const std::optional<int>& age) {
  if (age) return *age == 1;
  if (keeps_ != true) return false;
  // Where the last frame changed, a buffer that takes turns shows an older one.
  const bool held = std::ranges::all_of(proofs_, [this](const Proof& proof) {
    return !proof.pixels.empty() && painter_.Read(proof.row) == proof.pixels;
  });
  if (!held) keeps_ = false;
  return held;
}

void Presenter::CompareWithWhole(const DrawList& list, const Rect& whole) {
  const std::vector<Pixel> repaired = painter_.Read(whole);
  painter_.Paint(list);
  const std::vector<Pixel> painted = painter_.Read(whole);
  if (painted.empty() || repaired.size() != painted.size()) return;
  ++counts_.compared;
  std::int64_t unlike = 0;
  for (std::size_t i = 0; i < painted.size(); ++i) unlike += repaired[i] != painted[i] ? 1 : 0;
  if (unlike == 0) return;
  ++counts_.differing;
  counts_.worstPixels = std::max(counts_.worstPixels, unlike);
}

}  // namespace fern
