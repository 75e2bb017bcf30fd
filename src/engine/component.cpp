/*
 * Drives a component from its node's visibility: FollowNode compares the node with awake_ and
 * calls the create, show and hide hooks, and Step gives ticks while it is shown. The tick noted at
 * showing holds back both the first tick and touches that are older.
 */
#include "engine/component.h"

#include <map>

#include "engine/button.h"
#include "engine/scheduler.h"
#include "engine/stage.h"

namespace fern {
namespace {

std::map<std::string, Node::ComponentMaker, std::less<>>& Makers() {
  static std::map<std::string, Node::ComponentMaker, std::less<>> makers;
  return makers;
}

}  // namespace

// Taking the host also clears it, so a component constructed without a fresh one throws instead of
// landing on the previous node.
Component::Component() : node(std::exchange(nextHost_, nullptr)) {
  if (!node) throw std::logic_error("a component is made by a layout or by Node::Attach");
}

SequenceHandle Component::Start(Sequence sequence, WhenHidden whenHidden) {
  return Stage::Current().scheduler().Start(std::move(sequence), *this, whenHidden);
}

void Component::Restart(SequenceHandle& handle, Sequence sequence, WhenHidden whenHidden) {
  handle.Stop();
  handle = Start(std::move(sequence), whenHidden);
}

Pointer Component::pointer() const {
  Pointer seen = Stage::Current().pointer();
  const bool touching = seen.held || seen.released;
  // A press in the same tick as the showing is dropped too: shown at tick 12, the component
  // answers to presses from tick 13 on.
  if (touching && (seen.closedPopup || !IsShown() || shownAtTick_ >= seen.pressTick ||
                   node->Locate().depth.sheet < seen.pressSheet)) {
    seen.pressed = seen.held = seen.released = false;
  }
  return seen;
}

void Component::OnClick(std::string_view button, std::function<void()> action) {
  (button.empty() ? node->Get<Button>() : node->Need<Button>(button))->onClick = Guard(std::move(action));
}

void Component::FollowNode() {
  if (awake_ == node->IsShown()) return;
  awake_ = !awake_;
  if (!awake_) {
    ++hidings_;
    OnHide();
    return;
  }
  shownAtTick_ = Stage::Current().tick();
  if (!std::exchange(created_, true)) OnCreate();
  // Asked again, because OnCreate may have hidden the node.
  if (awake_) OnShow();
}

void Component::Step() {
  // Shown at tick 7, it first ticks at 8. The question is put again before OnTick, since
  // OnFirstTick may disable or hide the component.
  const auto due = [this] { return enabled && awake_ && shownAtTick_ < Stage::Current().tick(); };
  if (due() && !std::exchange(ticked_, true)) OnFirstTick();
  if (due()) OnTick();
}

void RegisterComponent(std::string_view name, Node::ComponentMaker make) { Makers()[std::string(name)] = make; }

Node::ComponentMaker FindComponentMaker(std::string_view name) {
  const auto found = Makers().find(name);
  return found == Makers().end() ? nullptr : found->second;
}

}  // namespace fern
