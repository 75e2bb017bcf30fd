#include "engine/grid_layout.h"

namespace fern {

void GridLayout::Arrange() {
  // It runs every tick: the list of cells is kept, not made anew.
  cells_.clear();
  for (int i = 0; i < ChildCount(); ++i) {
    if (Child(i)->IsShownItself()) cells_.push_back(Child(i));
  }
  const std::vector<Node*>& cells = cells_;
  const int count = static_cast<int>(cells.size());
  const int across = columns > 0 ? columns : std::max(count, 1);
  size = step * Vec2{across, (count + across - 1) / across};

  const Rect box = Box();
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    const int gaps = centreLastRow ? std::max(0, (row + 1) * across - count) : 0;
    cells[i]->position = Vec2{box.min.x, box.max.y} + step * Vec2{i % across + 0.5 + gaps * 0.5, -(row + 0.5)};
  }
}

}  // namespace fern
