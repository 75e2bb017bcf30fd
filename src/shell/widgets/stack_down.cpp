/*
 * Adds up the heights of the shown children, then places them downwards from the top edge.
 */
#include "shell/widgets/stack_down.h"

namespace fern {

void StackDown(Node& parent, float gap) {
  std::vector<Node*> parts = parent.Children();
  std::erase_if(parts, [](const Node* part) { return !part->IsShownItself(); });

  // Starting at minus one gap cancels the surplus one: heights 30 and 20 with gap 10 make 60.
  parent.size.y = parts.empty() ? 0 : -gap;
  for (const Node* part : parts) parent.size.y += part->size.y + gap;

  float top = parent.size.y / 2;
  for (Node* part : parts) {
    part->position.y = top - part->size.y / 2;
    top -= part->size.y + gap;
  }
}

}  // namespace fern
