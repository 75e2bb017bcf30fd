/*
 * Turns the element tree of one source into finished SVG pictures by a recursive walk. Children
 * visits the nodes, Element settles condition, attributes and placement, and HandlerOf picks the
 * method for the tag, which usually calls Children again with a new scope. What changes with
 * nesting travels down in a Context; the open elements, the current writer and the picture sought
 * by a copy are shared members. Errors thrown along the way gain their trail in Run.
 */
#include "expander.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <stdexcept>

#include "expression.h"
#include "placement.h"
#include "svg_writer.h"

namespace fern::bake {
namespace {

// Calls of parts count as nesting too, so a part that draws itself ends in a readable error and
// not in a stack overflow.
constexpr int DEEPEST_NESTING = 200;
constexpr int SCATTER_TRIES = 6;
// Has length one (0.36 + 0.64 = 1). As y grows downwards in SVG, it points down and to the right.
constexpr Point AWAY_FROM_LIGHT = {0.6, 0.8};

const std::set<std::string_view> SVG_TAGS = {"g",      "path",    "circle",   "ellipse",        "rect",
                                             "line",   "polygon", "polyline", "text",           "tspan",
                                             "defs",   "pattern", "clipPath", "mask",           "use",
                                             "filter", "stop",    "textPath", "linearGradient", "radialGradient"};

// Where an element is being drawn.
struct Context {
  // The pointers lead to locals of the calling handlers. That holds because the walk is depth
  // first: a call is done before its caller's locals go.
  const Scope* scope;
  Point toShade = AWAY_FROM_LIGHT;
  pugi::xml_node use = {};        // The element that called the present part: its children fill the slots...
  const Context* user = nullptr;  // ...and are drawn with its variables.
  int depth = 0;

  Context With(const Scope& inner) const {
    Context context = *this;
    context.scope = &inner;
    return context;
  }
};

std::string Require(Attributes& attributes, std::string_view name) {
  if (auto value = attributes.Take(name)) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is missing", name));
}

// Each new point is the loneliest of a few tries, which leaves neither clumps nor rows.
std::vector<Point> SpreadPoints(int count, double seed, const std::vector<double>& area) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    Point best;
    // Lower than any squared distance, so the first try is always accepted. For the first point
    // all tries have infinite room, and the first one stays.
    double bestRoom = -1;
    for (int attempt = 0; attempt < SCATTER_TRIES; ++attempt) {
      // Seeded by the numbers of the point and the try, not by a running state, so a larger count
      // leaves the earlier points where they were.
      const auto chance = [&](double axis) {
        return Chance({seed, static_cast<double>(i), static_cast<double>(attempt), axis});
      };
      const Point point(area[0] + area[2] * chance(0), area[1] + area[3] * chance(1));
      double room = INFINITY;
      for (const Point other : points) room = std::min(room, std::norm(other - point));
      if (room > bestRoom) std::tie(best, bestRoom) = std::pair(point, room);
    }
    points.push_back(best);
  }
  // Points further down come last and are drawn over those above them.
  std::ranges::stable_sort(points, {}, [](Point point) { return point.imag(); });
  return points;
}

// Outermost variables of a picture. Shape falls back on both, so a let or part that sets them
// changes the default for the shapes inside it.
Scope HouseScope() {
  Scope scope;
  scope.Set("line", 4);
  scope.Set("ink", "@ink");
  return scope;
}

class Expander {
 public:
  Expander(const Library& library, const Source& source, const PathFilter& wanted)
      : library_(library), source_(source), wanted_(wanted) {}

  std::vector<Picture> Run() {
    const Scope scope = HouseScope();
    try {
      Children(source_.document.document_element(), {&scope});
    } catch (const std::exception& error) {
      throw std::runtime_error(error.what() + Trail());
    }
    return std::move(pictures_);
  }

 private:
  using Handler = void (Expander::*)(pugi::xml_node, Attributes&, const Context&);

  // After an error, `open_` still holds the elements that led to it.
  std::string Trail() const {
    std::string trail;
    for (auto node = open_.rbegin(); node != open_.rend() && node - open_.rbegin() < 12; ++node) {
      trail += fmt::format("\n  in <{}> at {}", node->name(), library_.Locate(*node));
    }
    return trail;
  }

  SvgWriter& Out() {
    if (!writer_) throw std::runtime_error("drawing outside any picture");
    return *writer_;
  }

  void Children(pugi::xml_node parent, const Context& context) {
    // Whitespace between elements does not turn up here, as pugixml drops it by default. Parts and
    // palettes were already collected by Library, and Slot looks up each into by itself, so these
    // draw nothing where they stand.
    for (const auto child : parent.children()) {
      const std::string_view tag = child.name();
      if (child.type() == pugi::node_pcdata)
        Out().Text(Substitute(child.value(), *context.scope));
      else if (tag != "part" && tag != "palette" && tag != "into")
        Element(child, context);
    }
  }

  void Element(pugi::xml_node node, Context context) {
    // Popped on the normal way out alone: a destructor doing it would empty the trail before Run
    // can read it.
    open_.push_back(node);
    if (++context.depth > DEEPEST_NESTING) throw std::runtime_error("a part uses itself without end");
    const auto condition = node.attribute("if");
    // Checked before the attributes are read, so an element that is left out may name unknown
    // variables. Braces are replaced first and the result evaluated, so both "i > 2" and "{i} > 2"
    // work.
    if (!condition || IsTrue(Evaluate(Substitute(condition.value(), *context.scope), *context.scope))) {
      Attributes attributes = ReadAttributes(node, *context.scope);
      const Attributes group = TakePlacement(attributes, context.toShade);
      if (!group.empty()) Out().Open("g", group);
      (this->*HandlerOf(node.name()))(node, attributes, context);
      if (!group.empty()) Out().Close("g");
    }
    open_.pop_back();
  }

  static Attributes ReadAttributes(pugi::xml_node node, const Scope& scope) {
    // In a let, a="2" b="{a * 3}" makes b 6. In other elements the attributes all see the values
    // from outside, whatever their order.
    const bool seesEarlierOnes = node.name() == std::string_view("let");
    Scope earlier(&scope);
    Attributes attributes;
    for (const auto attribute : node.attributes()) {
      if (attribute.name() == std::string_view("if")) continue;
      attributes.emplace_back(attribute.name(), Substitute(attribute.value(), earlier));
      if (seesEarlierOnes) earlier.Set(attribute.name(), attributes.back().second);
    }
    return attributes;
  }

  static Handler HandlerOf(std::string_view tag) {
    static const std::map<std::string_view, Handler> HANDLERS = {
        {"picture", &Expander::NewPicture}, {"draw", &Expander::Draw},
        {"slot", &Expander::Slot},          {"let", &Expander::Let},
        {"repeat", &Expander::Repeat},      {"each", &Expander::Each},
        {"scatter", &Expander::Scatter},    {"mirror", &Expander::Mirror},
        {"shape", &Expander::Shape},        {"flat", &Expander::Flat},
        {"clip", &Expander::Clip},          {"copy", &Expander::Copy}};
    if (const auto found = HANDLERS.find(tag); found != HANDLERS.end()) return found->second;
    // What is neither one of our own tags nor SVG is taken as the name of a part. Filter
    // primitives are told by their capital: feBlend is plain SVG, feather would be a part.
    return SVG_TAGS.contains(tag) || (tag.starts_with("fe") && std::isupper(tag[2])) ? &Expander::Plain
                                                                                     : &Expander::Draw;
  }

  void NewPicture(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const auto path = Require(attributes, "path");
    // Must come before the check for nested pictures, since during a copy writer_ belongs to the
    // picture that asked for it.
    if (sought_) {
      if (path != *sought_) return;
      // Unset while drawing, so that a picture nested in the copied one is reported and not
      // skipped, and a further copy in there can set its own target.
      sought_.reset();
      Let(node, attributes, context);
      sought_ = "";  // Found: the source's other pictures are passed over.
      return;
    }
    if (writer_) throw std::runtime_error("a picture inside a picture");
    if (!wanted_(path)) return;
    const auto size = ToNumbers(Require(attributes, "size"), 2);
    const int width = static_cast<int>(size[0]), height = static_cast<int>(size[1]);
    const auto view = attributes.Take("view").value_or(fmt::format("0 0 {} {}", width, height));
    const auto stack = attributes.Take("sheet").value_or(path);
    writer_.emplace(library_.Colours());
    Let(node, attributes, context);
    pictures_.push_back({path, source_.name, width, height, writer_->Document(width, height, view)});
    // Without a sheet attribute the picture stacks just itself; sheet="none" counts as false and
    // leaves onSheet empty.
    if (IsTrue(stack)) pictures_.back().onSheet = Split(stack, ',');
    writer_.reset();
  }

  // Walks another source as if baking it, but draws only the one picture, and into the present one.
  void Copy(pugi::xml_node, Attributes& attributes, const Context& context) {
    const auto path = Require(attributes, "picture"), from = Require(attributes, "from");
    const auto source = std::ranges::find(library_.Sources(), from, &Source::name);
    if (source == library_.Sources().end()) throw std::runtime_error(fmt::format("no source \"{}\"", from));
    // The copied picture starts from a fresh scope and without a caller, so the present variables
    // do not leak into it. The depth carries on, which stops two pictures that copy each other.
    const Scope scope = HouseScope();
    sought_ = path;
    Children(source->document.document_element(),
             {.scope = &scope, .toShade = context.toShade, .depth = context.depth});
    if (sought_ == path) throw std::runtime_error(fmt::format("{} has no picture \"{}\"", from, path));
    sought_.reset();
  }

  void Plain(pugi::xml_node node, Attributes& attributes, const Context& context) {
    Out().Open(node.name(), attributes);
    Children(node, context);
    Out().Close(node.name());
  }

  void Draw(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const std::string name = node.name() == std::string_view("draw") ? Require(attributes, "part") : node.name();
    // With part="none" nothing is drawn, so a parameter can switch a piece off.
    if (!IsTrue(name)) return;
    const auto part = library_.FindPart(name);
    if (!part) throw std::runtime_error(fmt::format("no part \"{}\"", name));
    Scope scope(context.scope);
    for (const auto& [parameter, value] : attributes) scope.Set(parameter, value);
    // The part's own attributes are parameters with defaults, worked out in order after the given
    // values are set. With w="10" h="{w / 2}" and a call that gives w="30", h becomes 15.
    for (const auto parameter : part.attributes()) {
      const bool isGiven = attributes.Take(parameter.name()).has_value();
      if (!isGiven && parameter != part.attribute("name"))
        scope.Set(parameter.name(), Substitute(parameter.value(), scope));
    }
    Children(part, {&scope, context.toShade, node, &context, context.depth});
  }

  void Slot(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const auto name = attributes.Take("name");
    // A named slot looks for the matching into of the call, an unnamed one takes the call's other
    // children. If that yields nothing, or no part is being drawn, the slot shows its own children
    // instead.
    const auto content = name ? context.use.find_child_by_attribute("into", "slot", name->c_str()) : context.use;
    if (!content.find_child([](pugi::xml_node child) { return child.name() != std::string_view("into"); })) {
      return Let(node, attributes, context);
    }
    const Scope* scope = attributes.Take("share") ? context.scope : context.user->scope;
    // The caller's use and user are put back, so a slot within the content refers to the part
    // where that content was written. Attributes left on the slot become variables, by which a
    // part hands values to its content.
    Let(content, attributes, {scope, context.toShade, context.user->use, context.user->user, context.depth});
  }

  void Let(pugi::xml_node node, Attributes& attributes, const Context& context) {
    Scope scope(context.scope);
    for (const auto& [name, value] : attributes) scope.Set(name, value);
    Children(node, context.With(scope));
  }

  void Repeat(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const double count = ToNumber(Require(attributes, "n"));
    const auto counter = attributes.Take("var");
    for (int i = 0; i < count; ++i) {
      Scope scope(context.scope);
      scope.Set(counter.value_or("i"), i);
      // A loop that names its counter leaves the clock of an enclosing animation alone.
      if (counter.value_or("i") == "i") {
        // For n="5", t runs 0, 0.25, 0.5, 0.75, 1 and phase 0, 0.2, 0.4, 0.6, 0.8: t reaches its
        // end, while phase stops a step short so that a cycle does not repeat its first moment. A
        // single round would divide by zero, hence the 0.
        scope.Set("t", count > 1 ? i / (count - 1) : 0);
        scope.Set("phase", i / count);
      }
      Children(node, context.With(scope));
    }
  }

  void Each(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const auto counter = attributes.Take("var").value_or("i");
    std::map<std::string, std::vector<std::string>> lists;
    size_t count = 0;
    for (const auto& [name, list] : attributes) count = std::max(count, (lists[name] = Split(list, ',')).size());
    for (size_t i = 0; i < count; ++i) {
      Scope scope(context.scope);
      scope.Set(counter, static_cast<double>(i));
      // Shorter lists start over: with a="1,2,3" b="x,y" the third round gets 3 and x.
      for (const auto& [name, list] : lists) scope.Set(name, list[i % list.size()]);
      Children(node, context.With(scope));
    }
  }

  void Scatter(pugi::xml_node node, Attributes& attributes, const Context& context) {
    const double seed = attributes.TakeNumber("seed", 1);
    const int count = static_cast<int>(ToNumber(Require(attributes, "n")));
    double i = 0;
    for (const Point point : SpreadPoints(count, seed, ToNumbers(Require(attributes, "area"), 4))) {
      Scope scope(context.scope);
      scope.Set("x", point.real());
      scope.Set("y", point.imag());
      scope.Set("k", Chance({seed, i}));
      scope.Set("i", i++);
      Children(node, context.With(scope));
    }
  }

  void Mirror(pugi::xml_node node, Attributes& attributes, const Context& context) {
    Scope scope(context.scope);
    Context inner = context.With(scope);
    scope.Set("side", 1);
    Children(node, inner);
    Attributes flip{{{"flip", attributes.Take("x").value_or("0")}}};
    Out().Open("g", TakePlacement(flip, inner.toShade));
    // inner still points to this scope, and the newest value of a name wins, so the second pass
    // reads -1.
    scope.Set("side", -1);
    Children(node, inner);
    Out().Close("g");
  }

  void Shape(pugi::xml_node node, Attributes& attributes, const Context& context) {
    // The first attribute of a name is the one taken, so these are only defaults.
    attributes.emplace_back("line", context.scope->Get("line"));
    attributes.emplace_back("stroke", context.scope->Get("ink"));
    Out().Shape(attributes, context.toShade, [&] { Children(node, context); });
  }

  void Flat(pugi::xml_node, Attributes& attributes, const Context&) { Out().Flat(attributes); }

  void Clip(pugi::xml_node node, Attributes& attributes, const Context& context) {
    Out().Clip(attributes, [&] { Children(node, context); });
  }

  const Library& library_;
  const Source& source_;
  const PathFilter& wanted_;
  std::vector<pugi::xml_node> open_;
  // Set just while a picture is drawn, which is also how nested pictures and drawing outside a
  // picture are noticed.
  std::optional<SvgWriter> writer_;
  std::optional<std::string> sought_;  // The picture that a <copy> is looking for.
  std::vector<Picture> pictures_;
};

}  // namespace

std::vector<Picture> Expand(const Library& library, const Source& source, const PathFilter& wanted) {
  return Expander(library, source, wanted).Run();
}

}  // namespace fern::bake
