/*
 * Keeps the tree of nodes: a parent owns its children and components, and a child points back at
 * its parent. A move to another parent goes through Detach and Adopt, and Refresh then carries the
 * on-show state down and tells the components. Destroy marks a whole branch, hands it to the stage
 * and only then runs the hooks. Placements are worked out from the root down, each from its
 * parent's.
 */
#include "engine/node.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/component.h"
#include "engine/layout_builder.h"
#include "engine/stage.h"

namespace fern {
namespace {

std::string Readable(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace

void Placement::Follow(const Placement& parent, const Node& child) {
  world = parent.world * Affine::Of(child.position, child.scale, child.rotation);
  depth = parent.depth;
  if (child.layered_) {
    // A child can rise above its parent's sheet but not sink below it, while its layer replaces
    // the parent's outright.
    depth.sheet = std::max(parent.depth.sheet, child.layerDepth_.sheet);
    depth.layer = child.layerDepth_.layer;
  }
  if (child.order) depth.order = *child.order;
  // Needs `world` from above. A clip can only narrow on the way down; alphas multiply, so 0.5
  // within 0.5 gives 0.25.
  clip = child.clips ? parent.clip.Intersection(world.Bounds(child.Box())) : parent.clip;
  alpha = parent.alpha * child.alpha;
  brightness = parent.brightness;
}

Node::Node() = default;

// Components go first: their destructors may still look at the nodes that they bound.
Node::~Node() { components_.clear(); }

Rect Node::Box() const {
  const Vec2 extent = BoxSize();
  // The pivot is the origin: 100 by 40 with pivot (0.5, 0) spans x from -50 to 50 and y from 0 to
  // 40.
  return {-extent * pivot, extent - extent * pivot};
}

Placement Node::Locate() const {
  return (parent_ ? parent_->Locate() : Placement{.clip = Stage::Current().visible()}).Of(*this);
}

void Node::SetWorldPosition(Vec2 world) { position = parent_ ? parent_->ToLocal(world) : world; }

void Node::SetLayer(std::string_view layer) {
  if (!layer.empty()) layerDepth_ = Stage::Current().setup().layers.DepthOf(layer);
  layerName_ = layer;
  layered_ = !layer.empty();
}

void Node::SetShown(bool shown) {
  shown_ = shown;
  Refresh();
}

// All the flags first and the hooks after them, so that a hook finds the tree at rest and may change it again.
void Node::Refresh() {
  std::vector<Component*> changed;
  UpdateOnShow(changed);
  for (Component* component : changed) component->FollowNode();
}

void Node::UpdateOnShow(std::vector<Component*>& changed) {
  const bool onShow = shown_ && !IsDestroyed() && parent_ && parent_->onShow_;
  // A child's state hangs on this one, so if this has not changed nothing below needs a visit.
  if (onShow == onShow_) return;
  onShow_ = onShow;
  Reshaped();
  for (const auto& child : children_) child->UpdateOnShow(changed);
  for (const auto& component : components_) changed.push_back(component.get());
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsWithin(ancestor)); }

std::string Node::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
  Node* adopted = children_.emplace_back(std::move(child)).get();
  adopted->parent_ = this;
  Reshaped();
  if (IsDestroyed()) {
    adopted->Destroy();
  } else {
    adopted->Refresh();
  }
  return adopted;
}

// Needs a parent, and leaves `parent_` as it was, since SetSiblingIndex goes on to use it.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  Reshaped();
  return self;
}

void Node::SetParent(Node* parent) {
  if (IsDestroyed()) return;
  if (parent->IsWithin(this)) throw std::logic_error(Describe() + " cannot become its own descendant");
  parent->Adopt(Detach());
}

void Node::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The count no longer includes this node: of four siblings three remain, so an index of 9 puts
  // it last, at 3.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::Destroy() {
  if (IsDestroyed()) return;
  std::vector<Component*> doomed;
  DoomAll(doomed);
  // The branch is already marked, so a hook that destroys any of it again does nothing. The stage
  // owns it from here and has to keep it alive until the hooks below have run.
  Stage::Current().Bury(Detach());
  Refresh();
  for (Component* component : doomed) {
    if (component->created_) component->OnDestroy();
  }
}

void Node::DoomAll(std::vector<Component*>& doomed) {
  Doom();
  // Children come before this node's own components, so OnDestroy runs from the bottom up.
  for (const auto& child : children_) child->DoomAll(doomed);
  for (const auto& component : components_) {
    component->Doom();
    doomed.push_back(component.get());
  }
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

Node* Node::SpawnNode(std::string_view layout, std::optional<Vec2> at) {
  std::unique_ptr<Node> child = LayoutBuilder::Build(Stage::Current().layouts().Get(layout), *this);
  // Comes before Adopt, so that components coming on show already find the node in place.
  if (at) child->position = *at;
  return Adopt(std::move(child));
}

Component* Node::Attach(ComponentMaker make) {
  // The maker takes no arguments, so the host is left in a static member before it runs.
  Component::nextHost_ = this;
  std::unique_ptr<Component> made = make();
  Component* component = components_.emplace_back(std::move(made)).get();
  Reshaped();
  if (IsDestroyed()) component->Doom();
  component->FollowNode();
  return component;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<const Node*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      // The search goes level by level, so the nearest match wins. For `a/b` it settles on the
      // first `a` and looks for `b` at any depth beneath it, without trying another `a`.
      if (child->name == first) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Node*> Node::PickAll(Vec2 world) {
  std::vector<std::pair<Depth, Node*>> hits;
  Walk([&](Node& node, const Placement& placement) {
    if (node.collider && placement.Holds(*node.collider, world)) hits.emplace_back(placement.depth, &node);
  });
  std::ranges::stable_sort(hits, {}, &std::pair<Depth, Node*>::first);
  std::vector<Node*> nodes;
  // Read backwards, the greatest depth comes first, and at equal depth the node visited later.
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) nodes.push_back(hit->second);
  return nodes;
}

Node* Node::Pick(Vec2 world) {
  const std::vector<Node*> hits = PickAll(world);
  return hits.empty() ? nullptr : hits.front();
}

std::string Node::Describe() const {
  // A node without a layout file of its own is described by the nearest one above that has it.
  const Node* made = this;
  while (made->layoutFile_.empty() && made->parent_) made = made->parent_;
  return made->layoutFile_.empty() ? fmt::format("'{}'", name) : fmt::format("{}.xml: '{}'", made->layoutFile_, name);
}

void Node::FailToBe(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} is no {}", Describe(), Readable(type)));
}

void Node::FailToFind(std::string_view path) const {
  throw std::runtime_error(fmt::format("{} holds nothing named '{}'", Describe(), path));
}

}  // namespace fern
