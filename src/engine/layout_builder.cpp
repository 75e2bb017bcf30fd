/*
 * Builds a tree of nodes from an expanded element, depth first. A reader hands out attributes by
 * name and strikes off those asked for, so whatever remains after the kind's reader, the common
 * reader and the component names is a mistake. Numbers are expressions over the visible area and
 * the parent's box, so a node must have its size before its children are built. Components come
 * last, once the children are in place.
 */
#include "engine/layout_builder.h"

#include <fmt/core.h>

#include <array>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/expression.h"
#include "engine/grid_layout.h"
#include "engine/label.h"
#include "engine/stage.h"

namespace fern {
namespace {

// Both limits are width over height of the visible area. 800 by 1200 is 0.67, so `tablet` is 1;
// 500 by 1100 is 0.45, so `narrow` is 1; between the limits both are 0.
constexpr float TABLET_SHAPE = 0.625f;
constexpr float NARROW_SHAPE = 0.5f;

template <class Value>
using Choices = std::initializer_list<std::pair<std::string_view, Value>>;

const Choices<Vec2> SPOTS{{"centre", {0.5, 0.5}}, {"left", {0, 0.5}},      {"right", {1, 0.5}},
                          {"top", {0.5, 1}},      {"bottom", {0.5, 0}},    {"top-left", {0, 1}},
                          {"top-right", {1, 1}},  {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};

// The origin is the middle of the visible area: 1000 by 2000 gives left -500 and top 1000. The
// values are taken once per element, so a built node does not follow a later change of size.
std::array<NamedNumber, 10> MeasuresWithin(const Node& parent) {
  const Vec2 seen = Stage::Current().visible().Size();
  const Vec2 box = parent.Box().Size();
  return {{{"left", -seen.x / 2},
           {"right", seen.x / 2},
           {"bottom", -seen.y / 2},
           {"top", seen.y / 2},
           {"width", seen.x},
           {"height", seen.y},
           {"pw", box.x},
           {"ph", box.y},
           {"tablet", seen.x / seen.y >= TABLET_SHAPE ? 1.f : 0.f},
           {"narrow", seen.x / seen.y <= NARROW_SHAPE ? 1.f : 0.f}}};
}

// Reads attributes into fields. One that is absent or empty leaves its field alone.
class AttributeReader {
 public:
  AttributeReader(const LayoutElement& element, const Node& parent) : measures_(MeasuresWithin(parent)) {
    // These are views into the element's own strings, so the element has to outlive the reader.
    for (const auto& [name, value] : element.attributes) unread_.emplace_back(name, value);
  }

  // Asking takes the attribute off the list, so a second call for the same name finds nothing. An
  // empty one comes off as well and so does not count as unknown.
  std::string_view Text(std::string_view name) {
    const auto found = std::ranges::find(unread_, name, &Attribute::first);
    if (found == unread_.end()) return {};
    const std::string_view text = found->second;
    unread_.erase(found);
    return text;
  }

  // One number stands for all N.
  template <std::size_t N>
  std::array<float, N> Numbers(std::string_view text) const {
    const std::vector<float> values = EvaluateList(text, measures_);
    // An empty list fails here too, which keeps the modulo below from dividing by zero. Where four
    // numbers are wanted, a single 8 gives 8, 8, 8, 8, while two values are rejected.
    if (values.size() != 1 && values.size() != N) Reject(text);
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) numbers[i] = values[i % values.size()];
    return numbers;
  }

  template <class Value>
  void Read(std::string_view name, Value& field) {
    if (const std::string_view text = Text(name); !text.empty()) Parse(text, field);
  }

  template <class Value>
  void Choose(std::string_view name, Value& field, Choices<Value> choices) {
    const std::string_view text = Text(name);
    if (text.empty()) return;
    for (const auto& [word, value] : choices) {
      if (word == text) return void(field = value);
    }
    // A spot may also be written as numbers. The other choices are enums, for which there is no
    // Parse, so this branch must vanish at compile time.
    if constexpr (std::is_same_v<Value, Vec2>) return Parse(text, field);
    Reject(text);
  }

  // Has to come after the last read. The list keeps the map's order, so the error names the
  // alphabetically first leftover.
  void CheckAllRead() const {
    if (!unread_.empty()) throw std::invalid_argument(fmt::format("unknown attribute '{}'", unread_.front().first));
  }

 private:
  using Attribute = std::pair<std::string_view, std::string_view>;

  [[noreturn]] static void Reject(std::string_view text) {
    throw std::invalid_argument(fmt::format("bad value '{}'", text));
  }

  void Parse(std::string_view text, float& field) const { field = Numbers<1>(text)[0]; }
  void Parse(std::string_view text, int& field) const { field = static_cast<int>(Numbers<1>(text)[0]); }
  void Parse(std::string_view text, std::optional<int>& field) const { Parse(text, field.emplace()); }
  // An expression counts as true unless it is 0, so hidden="tablet" hides a node only where the
  // visible area has the tablet shape.
  void Parse(std::string_view text, bool& field) const {
    field = text == "true" || (text != "false" && Numbers<1>(text)[0] != 0);
  }
  void Parse(std::string_view text, Vec2& field) const {
    const auto [x, y] = Numbers<2>(text);
    field = {x, y};
  }
  void Parse(std::string_view text, Slices& field) const {
    const auto [left, top, right, bottom] = Numbers<4>(text);
    field = {left, top, right, bottom};
  }
  static void Parse(std::string_view text, const Picture*& field) { field = GetPicture(text); }
  static void Parse(std::string_view text, Color& field) {
    const std::optional<Color> color = ParseHexColor(text);
    if (!color) Reject(text);
    field = *color;
  }

  std::array<NamedNumber, 10> measures_;
  std::vector<Attribute> unread_;
};

void ReadSprite(AttributeReader& in, Sprite& sprite) {
  using enum Sprite::Fit;
  in.Read("picture", sprite.picture);
  in.Read("color", sprite.color);
  in.Read("slice", sprite.slices);
  in.Read("flip-x", sprite.flipX);
  in.Read("flip-y", sprite.flipY);
  in.Choose("fit", sprite.fit, {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}, {"tile", Tile}});
}

void ReadButton(AttributeReader& in, Button& button) {
  ReadSprite(in, button);
  in.Read("interactable", button.interactable);
  in.Read("sinks", button.sinks);
  in.Read("reach", button.reach);
  in.Read("disabled-picture", button.disabledPicture);
}

void ReadToggle(AttributeReader& in, Toggle& toggle) { ReadButton(in, toggle); }

void ReadPlate(AttributeReader& in, Plate& plate) {
  in.Read("color", plate.color);
  in.Read("radius", plate.radius);
}

void ReadLabel(AttributeReader& in, Label& label) {
  using enum LetterCase;
  in.Read("color", label.color);
  in.Read("outline", label.outline);
  in.Read("outline-color", label.outlineColor);
  in.Read("shadow", label.shadow);
  in.Read("font", label.fontSize);
  in.Read("min-font", label.minFontSize);
  in.Read("line-spacing", label.lineSpacing);
  in.Read("wrap", label.wraps);
  in.Choose("align", label.align, SPOTS);
  LetterCase letterCase = AsWritten;
  in.Choose("case", letterCase, {{"as-written", AsWritten}, {"first", FirstUpper}, {"upper", Upper}});
  label.SetText(in.Text("text"));
  // The key is set after the text, and the letter case takes effect only along with a key.
  if (const std::string_view key = in.Text("key"); !key.empty()) label.SetKey(key, letterCase);
}

void ReadGrid(AttributeReader& in, GridLayout& grid) {
  in.Read("step", grid.step);
  in.Read("columns", grid.columns);
  in.Read("centre-last-row", grid.centreLastRow);
}

// Kind is deduced from the function passed in, so the reader alone decides which class is made.
template <class Kind>
std::unique_ptr<Node> Make(AttributeReader& in, void (*read)(AttributeReader&, Kind&)) {
  auto node = std::make_unique<Kind>();
  read(in, *node);
  return node;
}

std::unique_ptr<Node> MakeKind(std::string_view kind, AttributeReader& in) {
  if (kind == "node") return std::make_unique<Node>();
  if (kind == "sprite") return Make(in, ReadSprite);
  if (kind == "plate") return Make(in, ReadPlate);
  if (kind == "label") return Make(in, ReadLabel);
  if (kind == "button") return Make(in, ReadButton);
  if (kind == "toggle") return Make(in, ReadToggle);
  if (kind == "grid") return Make(in, ReadGrid);
  // Known widgets and includes have been replaced by now, so a misspelt widget name ends up here
  // too.
  throw std::invalid_argument("no such kind of node or widget");
}

void ReadNode(AttributeReader& in, Node& node) {
  node.name = in.Text("name");
  node.tag = in.Text("tag");
  node.SetLayer(in.Text("layer"));
  in.Read("x", node.position.x);
  in.Read("y", node.position.y);
  in.Read("w", node.size.x);
  in.Read("h", node.size.y);
  in.Read("scale", node.scale);
  in.Read("rotation", node.rotation);
  in.Choose("pivot", node.pivot, SPOTS);
  in.Read("alpha", node.alpha);
  in.Read("order", node.order);
  in.Read("drawn", node.drawn);
  in.Read("blocks", node.blocks);
  in.Read("clips", node.clips);

  bool collides = false;
  bool hidden = false;
  in.Read("collider", collides);
  in.Read("hidden", hidden);
  // Box() uses the size and pivot read above, so this has to follow them. The collider is a copy
  // and keeps that shape if the size changes later.
  if (collides) node.collider = node.Box();
  node.SetShown(!hidden);
}

}  // namespace

std::unique_ptr<Node> LayoutBuilder::Build(const LayoutElement& element, const Node& parent) {
  AttributeReader in(element, parent);
  std::unique_ptr<Node> node;
  std::vector<Node::ComponentMaker> components;
  // Only mistakes in this element are caught here. Children are built outside the block, so an
  // error below already names its own file and node and passes through unchanged.
  try {
    node = MakeKind(element.kind, in);
    ReadNode(in, *node);
    if (const std::string_view names = in.Text("component"); !names.empty()) {
      for (const std::string& name : SplitAtSpaces(std::string(names))) {
        if (!components.emplace_back(FindComponentMaker(name)))
          throw std::invalid_argument(name + " is not registered");
      }
    }
    in.CheckAllRead();
  } catch (const std::invalid_argument& mistake) {
    const auto name = element.attributes.find("name");
    throw std::runtime_error(fmt::format("{}.xml: <{}> '{}': {}", element.file, element.kind,
                                         name == element.attributes.end() ? "" : name->second, mistake.what()));
  }

  node->layoutFile_ = element.file;
  // The child measures itself against this node: where this box is 300 wide, a child with w="pw"
  // becomes 300 wide.
  for (const LayoutElement& child : element.children) node->Adopt(Build(child, *node));
  if (element.kind == "toggle") node->Get<Toggle>()->SetOn(false);
  // A component is made when its node has its children but no parent yet, and after the components
  // of those children.
  for (const Node::ComponentMaker make : components) node->Attach(make);
  return node;
}

}  // namespace fern
