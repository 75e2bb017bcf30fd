#include "engine/stage.h"

#include <algorithm>

#include "engine/draw_list.h"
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

  // Plain pointers will do: nothing is freed before the end of the tick.
  std::vector<Component*> components;
  CollectComponents(*root_, components);
  for (Component* component : components) component->Step();

  scheduler_->Tick(tick_);
  Settle(*root_);

  scheduler_->Sweep();
  std::exchange(graveyard_, {}).clear();
}

void Stage::CollectComponents(Node& node, std::vector<Component*>& components) {
  for (const auto& component : node.components_) components.push_back(component.get());
  for (const auto& child : node.children_) {
    if (child->onShow_) CollectComponents(*child, components);
  }
}

void Stage::Settle(Node& node) {
  node.Settle();
  for (const auto& child : node.children_) {
    if (child->onShow_) Settle(*child);
  }
}

void Stage::Draw(DrawList& list, int pixelWidth, int pixelHeight, bool moving) {
  list.Begin(visible_, pixelWidth, pixelHeight, moving);
  Draw(*root_, root_->Locate(), list);
  list.Finish();
}

void Stage::Draw(Node& node, Placement placement, DrawList& list) {
  if (placement.alpha <= 0 || placement.clip.Empty()) return;
  node.Dress(placement);
  if (node.drawn) node.Draw(list, placement);
  for (const auto& child : node.children_) {
    if (child->onShow_) Draw(*child, placement.Of(*child), list);
  }
}

Image Stage::Screenshot() {
  Settle(*root_);
  DrawList list;
  const float width = static_cast<float>(setup_.pixelHeight) * visible_.Size().x / visible_.Size().y;
  Draw(list, static_cast<int>(std::lround(width)), setup_.pixelHeight, false);
  return SoftPainter().Paint(list);
}

const Pointer& Stage::pointer() const { return input_->pointer(); }

bool Stage::backPressed() const { return input_->backPressed(); }

Node* Stage::WidgetAt(Vec2 world) { return Input::WidgetAt(*root_, world); }

}  // namespace fern
