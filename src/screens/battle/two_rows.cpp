/*
 * Splits a node's children by their order into one or two centred rows, each shrunk by itself to
 * fit.
 */
#include "screens/battle/two_rows.h"

#include <span>

namespace fern {
namespace {

void ArrangeRow(std::span<Node* const> row, float step, float y, float width) {
  const auto count = static_cast<float>(row.size());
  // With a width of 300, four entries and a step of 100, the scale is 0.75 and x runs from -112.5
  // to 112.5.
  const float scale = std::min(1.f, width / (step * count));
  float x = -scale * step * (count - 1) / 2;
  for (Node* entry : row) {
    entry->position = {x, y};
    entry->SetScale(scale);
    x += scale * step;
  }
}

}  // namespace

int ArrangeInTwoRows(const Node& parent, int firstRow, Vec2 step) {
  const std::vector<Node*> children = parent.Children();
  const std::span<Node* const> all(children);
  if (all.empty()) return 0;
  if (std::ssize(all) <= firstRow) {
    ArrangeRow(all, step.x, 0, parent.size.x);
    return 1;
  }
  ArrangeRow(all.first(firstRow), step.x, step.y / 2, parent.size.x);
  ArrangeRow(all.subspan(firstRow), step.x, -step.y / 2, parent.size.x);
  return 2;
}

}  // namespace fern
