#include "engine/grid_layout.h"

namespace fern {

void GridLayout::Arrange() {
  std::vector<Node*> cells = Children();
  std::erase_if(cells, [](const Node* cell) { return !cell->IsShownItself(); });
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
