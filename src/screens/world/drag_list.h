#pragma once

#include <vector>

#include "engine/component.h"

namespace fern {

// Entries one under another, which a drag anywhere on the screen scrolls. Its node is the room that they rest in.
class DragList : public Component {
 public:
  float border = 40;  // Between two entries.
  std::vector<Ref<Node>> slots;

  // A new last entry, whose pivot is halfway up. Without a `height` it takes that of its box.
  Node* Add(std::string_view prefab, float height = 0);
  // Also ends the drag and goes back to the top.
  void DestroySlots();
  void EndDrag() { clicked = false; }

 private:
  void OnHide() override { EndDrag(); }
  void OnTick() override;
  void Scroll(float distance);
  void RedrawSlots(float offsetY);

  bool clicked = false;
  float scrollStartY = -1;  // The pointer's, at the last step that moved the list.
  float length_ = 0;
  float scrolled_ = 0;
};

}  // namespace fern
