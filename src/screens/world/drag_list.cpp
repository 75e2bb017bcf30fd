/*
 * Stacks entries downwards from the top of the node's box and shifts them all by the same amount
 * as a held pointer moves up or down. The height of the stack and the distance scrolled must stay
 * in step with the positions of the slots, since Add places a new entry by both.
 */
#include "screens/world/drag_list.h"

namespace fern {

Node* DragList::Add(std::string_view prefab, float height) {
  Node* entry = node->Spawn(prefab);
  if (height == 0) height = entry->Box().Size().y;
  if (!slots.empty()) length_ += border;
  // Two entries of height 100 with a border of 40: the second's middle lies 190 below the top, 140
  // for what is above it and 50 for its own half.
  entry->position = {0, node->Box().max.y + scrolled_ - length_ - height / 2};
  length_ += height;
  slots.emplace_back(entry);
  return entry;
}

void DragList::DestroySlots() {
  EndDrag();
  DestroyAll(slots);
  length_ = scrolled_ = 0;
}

void DragList::OnTick() {
  const Pointer touch = pointer();
  if (touch.pressed) {
    scrollStartY = touch.position.y;
    clicked = true;
  }
  if (!touch.held) EndDrag();
  if (!clicked) return;

  // Whole units only. Smaller movements add up.
  const float distance = std::trunc(touch.position.y - scrollStartY);
  if (distance == 0) return;
  scrollStartY = touch.position.y;
  Scroll(distance);
}

void DragList::Scroll(float distance) {
  const float furthest = std::max(0.f, length_ - node->size.y);
  const float target = std::clamp(scrolled_ + distance, 0.f, furthest);
  // At either end the drag is over, and only a new press starts another.
  if (target == scrolled_) return EndDrag();
  RedrawSlots(target - scrolled_);
  scrolled_ = target;
}

void DragList::RedrawSlots(float offsetY) {
  for (const Ref<Node>& slot : slots) {
    if (slot) slot->position.y += offsetY;
  }
}

}  // namespace fern
