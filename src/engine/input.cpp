#include "engine/input.h"

#include <vector>

namespace fern {
namespace {

constexpr float DRAG_DISTANCE = 36;

// By value: a handler may replace itself.
void Call(std::function<void()> handler) {
  if (handler) handler();
}

}  // namespace

void Input::Release(Vec2 world) {
  Move(world);
  events_.push_back({Kind::Release, world});
}

Node* Input::WidgetAt(Node& root, Vec2 world) {
  Node* top = nullptr;
  Depth topDepth;
  root.Walk([&](Node& node, const Placement& placement) {
    if (!node.blocks || (top && placement.depth < topDepth) || !placement.Holds(node.TouchBox(), world)) return;
    top = &node;
    topDepth = placement.depth;
  });
  return top;
}

bool Input::ClosePopupsAround(Node& root, Vec2 world, int sheet) {
  std::vector<Ref<Node>> outside;
  bool inside = false;
  bool swallowed = false;
  root.Walk([&](Node& node, const Placement& placement) {
    if (!node.onTapOutside || placement.depth.sheet < sheet) return;
    // A popup may be no more than a few buttons side by side.
    if (placement.Holds(node.TouchBox(), world) || WidgetAt(node, world)) {
      inside = true;
    } else {
      outside.emplace_back(&node);
      swallowed = swallowed || !PicksTagged(root, world, node.passesTapsOnTag);
    }
  });
  // A handler may close, or destroy, another popup of the list.
  for (const Ref<Node>& popup : outside) {
    if (popup && popup->IsShown()) Call(popup->onTapOutside);
  }
  return swallowed && !inside;
}

bool Input::PicksTagged(Node& root, Vec2 world, std::string_view tag) {
  if (tag.empty()) return false;
  for (const Node* picked = root.Pick(world); picked; picked = picked->parent()) {
    if (picked->tag == tag) return true;
  }
  return false;
}

void Input::Tick(Node& root, std::int64_t tick) {
  const Vec2 before = pointer_.position;
  pointer_.pressed = pointer_.released = backPressed_ = false;
  TakeEvents();
  pointer_.moved = pointer_.pressed ? Vec2{} : pointer_.position - before;

  if (pointer_.pressed) BeginTouch(root, tick);
  if (pointer_.held && Distance(pointer_.position, pointer_.pressPosition) > DRAG_DISTANCE) pointer_.dragged = true;
  if (touchedButton_) touchedButton_->down_ = pointer_.held && !pointer_.dragged;
  if (pointer_.released) EndTouch(root);
}

void Input::TakeEvents() {
  const Vec2 before = pointer_.position;
  while (!events_.empty() && !pointer_.pressed && !pointer_.released && !backPressed_) {
    const Event event = events_.front();
    // A flick is seen at its end point for one tick before it lets go.
    if (event.kind == Kind::Release && pointer_.position != before) return;
    events_.pop_front();
    switch (event.kind) {
      case Kind::Back: backPressed_ = true; break;
      case Kind::Move: pointer_.position = event.position; break;
      case Kind::Press:
        pointer_.position = event.position;
        pointer_.pressed = !std::exchange(pointer_.held, true);
        break;
      case Kind::Release: pointer_.released = std::exchange(pointer_.held, false); break;
    }
  }
}

void Input::BeginTouch(Node& root, std::int64_t tick) {
  Node* widget = WidgetAt(root, pointer_.position);
  pointer_.pressPosition = pointer_.position;
  pointer_.pressTick = tick;
  pointer_.pressSheet = widget ? widget->Locate().depth.sheet : 0;
  pointer_.onWidget = widget != nullptr;
  pointer_.dragged = false;
  // One tap closes a popup and does nothing else: it presses no button and reaches no screen.
  pointer_.closedPopup = ClosePopupsAround(root, pointer_.position, pointer_.pressSheet);
  touchedButton_ = pointer_.closedPopup ? nullptr : dynamic_cast<Button*>(widget);
  if (touchedButton_) Call(touchedButton_->onPress);
}

void Input::EndTouch(Node& root) {
  const Ref<Button> button = std::exchange(touchedButton_, nullptr);
  if (!button) return;
  // A window that has opened over the button since the press takes the click away.
  const bool clicked = !pointer_.dragged && WidgetAt(root, pointer_.pressPosition) == button.get();
  Call(button->onRelease);
  if (clicked && button && button->IsShown() && button->interactable) button->Click();
}

}  // namespace fern
