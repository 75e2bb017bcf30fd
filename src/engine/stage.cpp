#include "engine/stage.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/input.h"
#include "engine/layout_library.h"
#include "engine/picture.h"
#include "engine/scheduler.h"
#include "engine/soft_painter.h"

namespace fern {
namespace {

Stage* current = nullptr;

// The letters of Russian, Ukrainian and their neighbours.
bool HoldsCyrillic(std::string_view text) {
  // In UTF-8 they all begin with 0xD0 to 0xD3.
  return std::ranges::any_of(text, [](char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0xD0 && b <= 0xD3;
  });
}

Rect VisiblePart(const StageSetup& setup) {
  const float width = CANVAS_SIZE.y * static_cast<float>(setup.pixelWidth) / static_cast<float>(setup.pixelHeight);
  return Rect::Around(CANVAS_CENTRE, {std::min(width, CANVAS_SIZE.x), CANVAS_SIZE.y});
}

}  // namespace

Stage::Stage(StageSetup setup)
    : setup_(std::move(setup)),
      visible_(VisiblePart(setup_)),
      font_(std::make_unique<Font>(setup_.fontFile)),
      cyrillicFont_(setup_.cyrillicFontFile.empty()
                        ? nullptr
                        : std::make_unique<Font>(setup_.cyrillicFontFile, setup_.cyrillicWordSpace)),
      pictures_(std::make_unique<PictureLibrary>(setup_.pictureFolder)),
      layouts_(std::make_unique<LayoutLibrary>(setup_.layoutFolder)),
      input_(std::make_unique<Input>()),
      root_(std::make_unique<Node>()),
      scheduler_(std::make_unique<Scheduler>()) {
  if (current) throw std::logic_error("there is a stage already");
  current = this;
  root_->onShow_ = true;
}

// No hooks run: closing the game is not the same as leaving a screen.
Stage::~Stage() {
  scheduler_.reset();
  graveyard_.clear();
  root_.reset();
  current = nullptr;
}

Font& Stage::FontFor(std::string_view text) {
  if (cyrillicFont_ && (setup_.texts.cyrillic() || HoldsCyrillic(text))) return *cyrillicFont_;
  return *font_;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("there is no stage");
  return *current;
}

void Stage::Tick() {
  ++tick_;
  input_->Tick(*root_, tick_);

  // Plain pointers will do: nothing is freed before the end of the tick. A copy, since a step may change the tree:
  // what is shown or attached during the tick has its first step in the next one.
  Survey();
  stepping_.assign(components_.begin(), components_.end());
  for (Component* component : stepping_) component->Step();

  scheduler_->Tick(tick_);
  Settle();

  scheduler_->Sweep();
  std::exchange(graveyard_, {}).clear();
}

void Stage::Survey() {
  if (surveyed_ == Node::shape_) return;
  surveyed_ = Node::shape_;
  shown_.clear();
  settling_.clear();
  components_.clear();
  // Depth first, each node before its children, as the tree is drawn.
  const auto visit = [this](const auto& self, Node& node, std::uint32_t parent) -> void {
    const auto index = static_cast<std::uint32_t>(shown_.size());
    shown_.push_back({&node, parent, 0});
    if (node.settles_) settling_.push_back(&node);
    for (const auto& component : node.components_) components_.push_back(component.get());
    for (const auto& child : node.children_) {
      if (child->onShow_) self(self, *child, index);
    }
    shown_[index].end = static_cast<std::uint32_t>(shown_.size());
  };
  visit(visit, *root_, 0);
}

void Stage::Settle() {
  Survey();
  const std::uint64_t shape = Node::shape_;
  bool idle = false;
  for (Node* node : settling_) {
    // Settling does not change the tree; should it ever, the rest is settled as the tree now stands.
    if (Node::shape_ != shape) return Settle(*root_);
    node->Settle();
    idle = idle || !node->settles_;
  }
  // A kind of node that does nothing there has said so.
  if (idle) std::erase_if(settling_, [](const Node* node) { return !node->settles_; });
}

void Stage::Settle(Node& node) {
  node.Settle();
  for (const auto& child : node.children_) {
    if (child->onShow_) Settle(*child);
  }
}

void Stage::Draw(DrawList& list, int pixelWidth, int pixelHeight, bool moving) {
  // Any frame's number is new to every node, of this stage or of one before it, and so is any frame's contents.
  static std::uint64_t frames = 0;
  static std::uint64_t contents = 0;
  list.Begin(visible_, pixelWidth, pixelHeight, moving);
  Survey();
  const Frame frame{visible_, pixelWidth, pixelHeight, moving};
  const std::uint64_t lastFrame = frame == drawnFor_ ? frame_ : 0;
  frame_ = ++frames;
  drawnFor_ = frame;

  // A node that is transparent or clipped away is left out with its children. A kind of node that neither dresses
  // nor draws is not asked to.
  placements_.resize(shown_.size());
  bool keptInPlace = lastFrame != 0;
  for (std::size_t i = 0; i < shown_.size();) {
    const auto& [node, parent, end] = shown_[i];
    Placement& placement = placements_[i];
    if (i == 0) {
      placement = Placement{.clip = visible_}.Of(*node);
    } else {
      placement.Follow(placements_[parent], *node);
    }
    if (placement.alpha <= 0 || placement.clip.Empty()) {
      i = end;
      continue;
    }
    if (node->dresses_) node->Dress(placement);
    if (node->drawn && node->draws_) keptInPlace = Draw(*node, placement, list, lastFrame) && keptInPlace;
    ++i;
  }

  // The same parts in the same order come out of the sort as they did before. Where each node kept its parts in
  // their place, and nothing was left out at the end, they are the same without comparing them.
  if (lastFrame != 0 && ((keptInPlace && list.quads_.size() == added_.size()) || list.quads_ == added_)) {
    list.quads_ = sorted_;
    list.contents_ = sortedContents_;
    return;
  }
  added_ = list.quads_;
  list.Finish();
  sorted_ = list.quads_;
  list.contents_ = sortedContents_ = ++contents;
}

// A node that stands where it stood and looks as it looked adds again what it added to the last frame.
bool Stage::Draw(Node& node, const Placement& placement, DrawList& list, std::uint64_t lastFrame) {
  const std::size_t first = list.quads_.size();
  const bool kept = lastFrame != 0 && node.drawnIn_ == lastFrame && placement == node.drawnAt_ && node.LooksAsDrawn();
  if (kept) {
    const auto from = added_.begin() + node.firstQuad_;
    list.quads_.insert(list.quads_.end(), from, from + node.quadCount_);
  } else {
    node.Draw(list, placement);
    node.NoteDrawn();
    node.drawnAt_ = placement;
  }
  const bool inPlace = kept && node.firstQuad_ == first;
  node.drawnIn_ = frame_;
  node.firstQuad_ = static_cast<std::uint32_t>(first);
  node.quadCount_ = static_cast<std::uint32_t>(list.quads_.size() - first);
  return inPlace;
}

Image Stage::Screenshot() {
  Settle();
  DrawList list;
  const float width = static_cast<float>(setup_.pixelHeight) * visible_.Size().x / visible_.Size().y;
  Draw(list, static_cast<int>(std::lround(width)), setup_.pixelHeight, false);
  return SoftPainter().Paint(list);
}

const Pointer& Stage::pointer() const { return input_->pointer(); }

bool Stage::backPressed() const { return input_->backPressed(); }

Node* Stage::WidgetAt(Vec2 world) { return Input::WidgetAt(*root_, world); }

}  // namespace fern
