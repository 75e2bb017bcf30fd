#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/depth.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace fern {

class Component;
class DrawList;
class Node;

// What a node inherits from those above it.
struct Placement {
  Affine world;
  Depth depth;
  Rect clip;
  float alpha = 1;
  float brightness = 1;

  Placement Of(const Node& child) const {
    Placement placed;
    placed.Follow(*this, child);
    return placed;
  }
  // Becomes the child's placement, given its parent's (which must be another).
  void Follow(const Placement& parent, const Node& child);
  friend bool operator==(const Placement&, const Placement&) = default;
  // Whether the world point lies on the visible part of a local rectangle.
  bool Holds(const Rect& local, Vec2 point) const {
    return clip.Contains(point) && world.Determinant() != 0 && local.Contains(world.Inverse()(point));
  }
};

// An object of the scene. Its parent owns it; sprites, labels and buttons are kinds of node.
class Node : public Tracked {
 public:
  Node();
  ~Node() override;

  // What each frame reads comes first, and together with the stage's own notes below, so that a walk over the scene
  // finds a node's part of it in a few neighbouring cache lines.
  Vec2 position;             // of the pivot, from the parent's pivot; y points up
  Vec2 scale{1, 1};          // a negative one mirrors
  float rotation = 0;        // degrees, anticlockwise
  float alpha = 1;           // fades the children too
  Vec2 size;                 // of its box; a sprite without one is as large as its picture
  Vec2 pivot{0.5f, 0.5f};    // within the box: (0.5, 0) stands it on its bottom edge
  std::optional<int> order;  // within the layer; the parent's when not set
  bool drawn = true;         // off: its own picture or text is left out, its children are not
  bool clips = false;        // the children are cut off at its box

 private:
  friend class LayoutBuilder;
  friend class Stage;
  friend struct Placement;

  bool onShow_ = false;
  bool layered_ = false;  // Whether it names a layer of its own.
  // Whether its kind does anything in Settle, Dress or Draw. The versions here do nothing and clear these when they
  // are called, after which the stage calls them no more; so an override must not call them.
  mutable bool settles_ = true;
  mutable bool dresses_ = true;
  bool draws_ = true;
  Depth layerDepth_;
  // What the node added to the stage's frame `drawnIn_`, the quads from `firstQuad_` on, and where.
  std::uint64_t drawnIn_ = 0;
  std::uint32_t firstQuad_ = 0;
  std::uint32_t quadCount_ = 0;
  Placement drawnAt_;

 public:
  std::string name;
  std::string tag;
  std::optional<Rect> collider;  // what Pick hits, in local coordinates
  bool blocks = false;           // presses on its box reach no button below it
  // Makes it a popup, such as a bubble, a tip or a panel: while it is shown, a press outside its box and its buttons
  // calls this (which should close it), and that whole touch reaches nothing else, unless it picks a node tagged
  // `passesTapsOnTag` (or one within such a node): that touch is handled after the popup closes, as any other.
  // A modal window above keeps it open.
  std::function<void()> onTapOutside;
  std::string passesTapsOnTag;

  void SetScale(float both) { scale = {both, both}; }
  // The box in local coordinates.
  Rect Box() const;
  // Where it takes presses: the box, or for a button a little more.
  virtual Rect TouchBox() const { return Box(); }
  Affine WorldMap() const { return Locate().world; }
  Vec2 WorldPosition() const { return WorldMap().origin; }
  void SetWorldPosition(Vec2 world);
  Vec2 ToLocal(Vec2 world) const { return WorldMap().Inverse()(world); }
  Placement Locate() const;

  // The children follow, unless they name a layer of their own. "" goes back to following the parent.
  void SetLayer(std::string_view layer);
  const std::string& layer() const { return layerName_; }

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // The hooks of the components that appear or disappear run inside this call.
  void SetShown(bool shown);
  // Whether it and all its parents are shown.
  bool IsShown() const { return onShow_; }
  bool IsShownItself() const { return shown_; }

  Node* parent() const { return parent_; }
  std::vector<Node*> Children() const;
  Node* Child(int index) const { return children_.at(index).get(); }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  bool IsWithin(const Node* ancestor) const;
  // The names from the root down, for messages.
  std::string Path() const;
  // Keeps the local position, and becomes the last child.
  void SetParent(Node* parent);
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Leaves the scene at once; the memory goes at the end of the tick.
  void Destroy();
  void DestroyChildren();

  // A new last child from a layout ("prefabs/prf_star"). T picks what to return: a kind of node or a component.
  template <class T = Node>
  T* Spawn(std::string_view layout, std::optional<Vec2> at = {}) {
    return SpawnNode(layout, at)->Get<T>();
  }
  // A new, blank last child.
  template <class T = Node>
  T* Add(std::string_view childName = "") {
    auto child = std::make_unique<T>();
    child->name = childName;
    return static_cast<T*>(Adopt(std::move(child)));
  }
  Node* Adopt(std::unique_ptr<Node> child);

  using ComponentMaker = std::unique_ptr<Component> (*)();
  Component* Attach(ComponentMaker make);
  template <class T>
  T* Attach() {
    return static_cast<T*>(Attach([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
  }

  // This node as a T, or its component that is one. Get throws where TryGet gives null.
  template <class T>
  T* TryGet() {
    if (T* self = dynamic_cast<T*>(this)) return self;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* Get() {
    T* found = TryGet<T>();
    if (!found) FailToBe(typeid(T));
    return found;
  }
  // The nearest T from this node upwards, or null.
  template <class T>
  T* InParents() {
    T* found = TryGet<T>();
    return found || !parent_ ? found : parent_->InParents<T>();
  }
  // The first T from this node downwards, or null.
  template <class T>
  T* InChildren() {
    if (T* found = TryGet<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->InChildren<T>()) return found;
    }
    return nullptr;
  }

  // The nearest descendant of that name, shown or not; "btn_yes/caption" looks for one within the other.
  Node* Find(std::string_view path) const;
  // The same, but a missing name is an error that says which layout lacks it.
  template <class T = Node>
  T* Need(std::string_view path) const {
    Node* found = Find(path);
    if (!found) FailToFind(path);
    return found->Get<T>();
  }

  // The shown nodes from here down whose collider holds the world point, topmost first.
  std::vector<Node*> PickAll(Vec2 world);
  Node* Pick(Vec2 world);

  // Calls `visit(node, placement)` for every shown node from here down, in tree order. It must not change the tree.
  template <class Visitor>
  void Walk(Visitor&& visit) {
    if (onShow_) Walk(visit, Locate());
  }

 protected:
  virtual Vec2 BoxSize() const { return size; }
  // Brings what depends on the fields up to date. Runs at the end of each tick in which the node is shown.
  virtual void Settle() { settles_ = false; }
  // Changes how the node and its children look, but not where they are hit.
  virtual void Dress(Placement&) const { dresses_ = false; }
  virtual void Draw(DrawList&, const Placement&) { draws_ = false; }
  // Whether Draw at the same placement would add just what it added last time, so that the stage may keep that. A
  // kind of node that draws compares here all that its Draw reads, and keeps it in NoteDrawn, which follows each Draw.
  virtual bool LooksAsDrawn() { return false; }
  virtual void NoteDrawn() {}

 private:
  template <class Visitor>
  void Walk(Visitor& visit, const Placement& placement) {
    visit(*this, placement);
    for (const auto& child : children_) {
      if (child->onShow_) child->Walk(visit, placement.Of(*child));
    }
  }

  Node* SpawnNode(std::string_view layout, std::optional<Vec2> at);
  std::unique_ptr<Node> Detach();
  void Refresh();
  void UpdateOnShow(std::vector<Component*>& changed);
  void DoomAll(std::vector<Component*>& doomed);
  [[noreturn]] void FailToBe(const std::type_info& type) const;
  [[noreturn]] void FailToFind(std::string_view path) const;
  std::string Describe() const;
  // The stage keeps its list of shown nodes and their components until this changes.
  static void Reshaped() { ++shape_; }

  static inline std::uint64_t shape_ = 1;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string layerName_;
  std::string_view layoutFile_;
  bool shown_ = true;
};

}  // namespace fern
