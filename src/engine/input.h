#pragma once

#include <deque>
#include <string_view>

#include "engine/button.h"
#include "engine/pointer.h"

namespace fern {

// Takes the events of a window or a script and deals them out tick by tick, so that no tick holds both a press and
// a release however fast they came. Works the buttons.
class Input {
 public:
  void Press(Vec2 world) { events_.push_back({Kind::Press, world}); }
  void Move(Vec2 world) { events_.push_back({Kind::Move, world}); }
  void Release(Vec2 world);
  void Back() { events_.push_back({Kind::Back, {}}); }

  void Tick(Node& root, std::int64_t tick);

  const Pointer& pointer() const { return pointer_; }
  bool backPressed() const { return backPressed_; }

  // The topmost button or blocking node at the point, or null.
  static Node* WidgetAt(Node& root, Vec2 world);

 private:
  enum class Kind { Press, Move, Release, Back };
  struct Event {
    Kind kind;
    Vec2 position;
  };

  void TakeEvents();
  void BeginTouch(Node& root, std::int64_t tick);
  void EndTouch(Node& root);
  // Closes the open popups that do not hold the point, above or level with the sheet pressed; true when that was all
  // the press hit.
  static bool ClosePopupsAround(Node& root, Vec2 world, int sheet);
  // Whether the topmost collider at the point has the tag, or lies within a node that has it.
  static bool PicksTagged(Node& root, Vec2 world, std::string_view tag);

  std::deque<Event> events_;
  Pointer pointer_;
  Ref<Button> touchedButton_;
  bool backPressed_ = false;
};

}  // namespace fern
