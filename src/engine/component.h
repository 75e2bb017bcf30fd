#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/node.h"
#include "engine/pointer.h"
#include "engine/sequence.h"

namespace fern {

enum class WhenHidden { Stop, Pause };

// Behaviour on a node. A layout makes it by name, after the nodes that it binds:
//
//   class Greeter : public Component {
//     Label* txt_hello = Bind("txt_hello");
//     void OnCreate() override { OnClick("btn_ok", &Greeter::Close); }
//   };
class Component : public Tracked {
 public:
  Component();

  Node* const node;
  // While off there are no ticks. Sequences go on.
  bool enabled = true;

  bool IsShown() const { return node->IsShown(); }
  void Destroy() { node->Destroy(); }

  // Runs the first step at once. On a hidden node nothing starts, or with Pause it starts when the node is shown.
  SequenceHandle Start(Sequence sequence, WhenHidden whenHidden = WhenHidden::Stop);
  // Stops what the handle holds, and starts the sequence in its place.
  void Restart(SequenceHandle& handle, Sequence sequence, WhenHidden whenHidden = WhenHidden::Stop);
  void StopSequences() { ++stops_; }

  // The pointer as far as it is this component's business: a touch that began before the component was shown, or on
  // a sheet above it (a modal window), or that only closed a popup, is not pressed, held or released here.
  Pointer pointer() const;

  // Wraps a callback so that it does nothing once this component is destroyed.
  template <class Callback>
  auto Guard(Callback callback) {
    return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... arguments) mutable {
      if (self) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  // Inside the call that first shows the node, after the same hook of the children.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  // Ticks begin with the one after the node was shown.
  virtual void OnFirstTick() {}
  virtual void OnTick() {}
  virtual void OnDestroy() {}

  // Turns into a pointer to whichever kind of node or component the field asks for.
  struct Binding {
    Node* found;
    template <class T>
    operator T*() const {
      return found->Get<T>();
    }
  };
  Binding Bind(std::string_view name) const { return {node->Need(name)}; }

  // Sets what the named button does; "" is this component's own node.
  void OnClick(std::string_view button, std::function<void()> action);
  template <class Self, class Result>
  void OnClick(std::string_view button, Result (Self::*handler)()) {
    OnClick(button, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
  }

 private:
  friend class Node;
  friend class Stage;
  friend struct SequenceRun;

  void FollowNode();
  void Step();

  // Tells the constructor its node, so that the fields of a derived class can bind in their initialisers.
  static inline Node* nextHost_ = nullptr;

  std::int64_t shownAtTick_ = 0;
  int hidings_ = 0;
  int stops_ = 0;
  bool created_ = false;
  bool awake_ = false;
  bool ticked_ = false;
};

// Lets layouts say component="Name".
void RegisterComponent(std::string_view name, Node::ComponentMaker make);
Node::ComponentMaker FindComponentMaker(std::string_view name);

#define FERN_REGISTER_COMPONENT(Type) \
  ::fern::RegisterComponent(#Type, []() -> std::unique_ptr<::fern::Component> { return std::make_unique<Type>(); })

}  // namespace fern
