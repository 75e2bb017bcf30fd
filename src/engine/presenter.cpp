#include "engine/presenter.h"

#include <algorithm>
#include <utility>

namespace fern {

bool Presenter::Show(const DrawList& list) {
  const Rect whole{{0, 0}, {static_cast<float>(list.width()), static_cast<float>(list.height())}};
  const std::pair size{list.width(), list.height()};
  if (size != size_) shown_.reset();
  size_ = size;
  const std::vector<Quad>& quads = list.quads();
  const bool again = std::exchange(again_, false);
  std::vector<Rect> changed;
  // A list that says it holds what the last one did needs no comparing.
  const bool same = shown_ && list.contents() != 0 && list.contents() == shownContents_;
  if (!same && shown_ != quads) {
    changed = shown_ ? ChangedAreas(*shown_, quads, whole) : std::vector{whole};
    shown_ = quads;
  }
  shownContents_ = list.contents();
  // Quads may differ in nothing that shows, such as the clip of one that lies well inside it.
  if (changed.empty() && !again) return false;
  // Mending nothing tells whether the canvas still holds the frame.
  if (changed == std::vector{whole} || !painter_.Mend(list, changed)) {
    painter_.Paint(list);
  } else if (!changed.empty()) {
    ++counts_.repaired;
    if (comparing_) CompareWithWhole(list);
  }
  painter_.Present();
  ++counts_.shown;
  return true;
}

void Presenter::Forget() { shown_.reset(); }

void Presenter::CompareWithWhole(const DrawList& list) {
  const std::vector<Pixel> painted = painter_.ReadWhole(list);
  const std::vector<Pixel> mended =
      painter_.Read({{0, 0}, {static_cast<float>(list.width()), static_cast<float>(list.height())}});
  if (painted.empty() || mended.size() != painted.size()) return;
  ++counts_.compared;
  std::int64_t unlike = 0;
  for (std::size_t i = 0; i < painted.size(); ++i) unlike += mended[i] != painted[i] ? 1 : 0;
  if (unlike == 0) return;
  ++counts_.differing;
  counts_.worstPixels = std::max(counts_.worstPixels, unlike);
  painter_.Paint(list);
}

}  // namespace fern
