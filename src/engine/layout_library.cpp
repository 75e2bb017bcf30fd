/*
 * Reads XML into trees of elements and rewrites each tree until no style, widget or include is
 * left to resolve. The constructor gathers the shared declarations; Get adds a file's own to a
 * copy of them and keeps the expanded result under its path. Expand settles an element's styles,
 * constants and children before it puts a widget's body or an included layout in its place. An
 * include goes back through Get, so one nesting count covers both.
 */
#include "engine/layout_library.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/text.h"

namespace fern {
namespace {

using Attributes = LayoutElement::Attributes;

constexpr int MAX_NESTING = 64;

[[noreturn]] void Fail(const std::string& file, std::string_view what) {
  throw std::runtime_error(fmt::format("{}.xml: {}", file, what));
}

LayoutElement Convert(const pugi::xml_node& xml, const std::string& file) {
  LayoutElement element{.kind = xml.name(), .file = file};
  for (const pugi::xml_attribute& attribute : xml.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : xml.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file));
  }
  return element;
}

std::string Take(Attributes& attributes, const std::string& name) {
  auto taken = attributes.extract(name);
  return taken ? std::move(taken.mapped()) : "";
}

// Replaces each $name or ${name} that has a value, and leaves the others for later.
void Substitute(std::string& text, const Attributes& values) {
  for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
    const bool braced = text[at + 1] == '{';
    const std::size_t start = at + (braced ? 2 : 1);
    std::size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const auto value = values.find(std::string_view(text).substr(start, end - start));
    if (braced && end < text.size()) ++end;
    if (value != values.end()) text.replace(at, end - at, value->second);
    // The search goes on behind the inserted value, so a value that holds its own `$name` cannot
    // loop. With w = 40, `${w}px` becomes `40px` and the search resumes at 2.
    at = value != values.end() ? at + value->second.size() : end;
  }
}

void Substitute(LayoutElement& element, const Attributes& values) {
  for (auto& [name, text] : element.attributes) Substitute(text, values);
  for (LayoutElement& child : element.children) Substitute(child, values);
}

// The widget's body, with its parameters taken from `use` or else from their defaults.
LayoutElement FillIn(const LayoutElement& widget, LayoutElement& use) {
  Attributes parameters = widget.attributes;
  parameters.erase("id");
  for (auto& [name, value] : parameters) {
    // Taken parameters leave `use`; what stays there later overrides the body's root. With a
    // default of w=100, a use with w=200 and x=5 fills $w with 200 and leaves x.
    if (use.attributes.contains(name)) value = Take(use.attributes, name);
  }
  LayoutElement body = widget.children.front();
  // A default may itself name a constant: it lands in the body unresolved and is filled in when
  // Expand goes over the body.
  Substitute(body, parameters);
  return body;
}

}  // namespace

std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool LayoutLibrary::Declarations::Add(const LayoutElement& element) {
  if (element.kind == "constants") {
    // A later constant replaces an earlier one, so a layout may override a shared one; a style or
    // widget whose id is taken is refused below.
    for (const auto& [name, value] : element.attributes) constants[name] = value;
    return true;
  }
  if (element.kind != "style" && element.kind != "widget") return false;
  const auto id = element.attributes.find("id");
  if (id == element.attributes.end()) Fail(element.file, "a " + element.kind + " needs an id");
  if (element.kind == "widget" && element.children.size() != 1) Fail(element.file, id->second + " needs one root");
  if (!(element.kind == "style" ? styles : widgets).emplace(id->second, element).second) {
    Fail(element.file, id->second + " is declared twice");
  }
  return true;
}

LayoutLibrary::LayoutLibrary(std::string folder) : folder_(std::move(folder)) {
  std::error_code noFolder;
  // Directory order is unspecified, and of two constants with one name the last wins, so a sorted
  // set fixes the order. A missing folder only sets the error code and leaves nothing to read.
  std::set<std::string> paths;
  for (const auto& file : std::filesystem::directory_iterator(folder_ + "/styles", noFolder)) {
    if (file.path().extension() == ".xml") paths.insert("styles/" + file.path().stem().string());
  }
  for (const std::string& path : paths) {
    for (const LayoutElement& element : Read(path).children) {
      if (!shared_.Add(element)) Fail(path, "<" + element.kind + "> declares nothing");
    }
  }
}

LayoutElement LayoutLibrary::Read(const std::string& path) const {
  std::ostringstream text;
  text << std::ifstream(folder_ + "/" + path + ".xml", std::ios::binary).rdbuf();
  const std::string xml = text.str();
  pugi::xml_document document;
  // A missing file yields no text; pugixml then opens it itself, so that its result tells why.
  const pugi::xml_parse_result result = xml.empty() ? document.load_file((folder_ + "/" + path + ".xml").c_str())
                                                    : document.load_buffer(xml.data(), xml.size());
  if (!result) {
    Fail(path,
         fmt::format("{} (at {})", result.description(), LineAndColumn(xml, static_cast<std::size_t>(result.offset))));
  }
  return Convert(document.document_element(), path);
}

// Map entries do not move, so the reference stays valid as more layouts are read. The right side
// of each assignment runs first: a failed expansion leaves no entry, and a layout that includes
// itself meets the nesting limit instead of an empty entry.
const LayoutElement& LayoutLibrary::Get(std::string_view path) {
  if (const auto known = layouts_.find(path); known != layouts_.end()) return known->second;
  LayoutElement root = Read(std::string(path));
  if (root.kind != "layout") return layouts_[std::string(path)] = Expand(std::move(root), shared_);

  Declarations declared = shared_;
  // The predicate also declares. All declarations are collected before anything is expanded, so a
  // widget may stand below the root that uses it.
  std::erase_if(root.children, [&](const LayoutElement& element) { return declared.Add(element); });
  if (root.children.size() != 1) Fail(root.file, "a layout needs one root");
  return layouts_[std::string(path)] = Expand(std::move(root.children.front()), declared);
}

LayoutElement LayoutLibrary::Expand(LayoutElement element, const Declarations& declared) {
  const struct Nesting {
    int& depth;
    // Counts down on an exception too, so a failed layout does not use up the limit for the next.
    ~Nesting() { --depth; }
  } nesting{++nesting_};
  if (nesting.depth > MAX_NESTING) Fail(element.file, "<" + element.kind + "> contains itself");

  // The element's own attributes win over its styles', and a later style over an earlier one.
  std::vector<std::string> styles = SplitAtSpaces(Take(element.attributes, "style"));
  for (int applied = 0; !styles.empty(); ++applied) {
    // The list is worked from its end, and merge adds only absent names. With style="a b", where a
    // has w=10 and b has w=20, w is 20; the bases of b come before a.
    const auto style = declared.styles.find(styles.back());
    if (style == declared.styles.end()) Fail(element.file, "no style is named '" + styles.back() + "'");
    if (applied > MAX_NESTING) Fail(element.file, "style '" + styles.back() + "' builds on itself");
    styles.pop_back();
    Attributes inherited = style->second.attributes;
    inherited.erase("id");
    for (const std::string& base : SplitAtSpaces(Take(inherited, "style"))) styles.push_back(base);
    element.attributes.merge(inherited);
  }
  for (auto& [name, text] : element.attributes) Substitute(text, declared.constants);
  // Children given to a widget are expanded here and appended below, so the expansion of its body
  // does not go over them again.
  for (LayoutElement& child : element.children) child = Expand(std::move(child), declared);

  const auto widget = declared.widgets.find(element.kind);
  if (widget == declared.widgets.end() && element.kind != "include") return element;
  // An include is expanded with its own file's declarations, not these, and copied, so the changes
  // below leave the stored layout alone.
  LayoutElement body = widget == declared.widgets.end() ? Get(Take(element.attributes, "file"))
                                                        : Expand(FillIn(widget->second, element), declared);
  if (widget != declared.widgets.end()) body.file = element.file;
  for (auto& [name, value] : element.attributes) body.attributes[name] = std::move(value);
  for (LayoutElement& child : element.children) body.children.push_back(std::move(child));
  return body;
}

}  // namespace fern
