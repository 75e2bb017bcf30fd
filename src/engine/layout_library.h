#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// An element of a layout file.
struct LayoutElement {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  std::string kind;
  Attributes attributes;
  std::vector<LayoutElement> children;
  std::string file;
};

// Reads layouts, each once, and expands their styles, widgets and includes into plain nodes. What is declared in
// the folder "styles" serves every layout; a layout may declare more of its own. See docs/screens.md.
class LayoutLibrary {
 public:
  explicit LayoutLibrary(std::string folder);

  // Throws, naming the file, if it is missing or unsound.
  const LayoutElement& Get(std::string_view path);

 private:
  struct Declarations {
    std::map<std::string, LayoutElement, std::less<>> styles;
    std::map<std::string, LayoutElement, std::less<>> widgets;
    LayoutElement::Attributes constants;

    // False for an element that declares nothing.
    bool Add(const LayoutElement& element);
  };

  LayoutElement Read(const std::string& path) const;
  LayoutElement Expand(LayoutElement element, const Declarations& declared);

  std::string folder_;
  Declarations shared_;
  std::map<std::string, LayoutElement, std::less<>> layouts_;
  int nesting_ = 0;
};

// The words of an attribute that lists several.
std::vector<std::string> SplitAtSpaces(const std::string& text);

}  // namespace fern
