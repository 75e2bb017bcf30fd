#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// How far to the front something is drawn and hit. Equal depths go by their order in the tree.
struct Depth {
  int sheet = 0;
  int layer = 0;  // 0 is "Default"
  int order = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that it sees is the compiler's own, in the comparison.
  friend auto operator<=>(const Depth&, const Depth&) = default;
};

// The names that a node's layer can take, back to front.
struct LayerNames {
  std::vector<std::string> layers{"Default"};
  // A sheet lies over everything before it, and has all the layers again within it.
  std::vector<std::string> sheets;

  // Throws for a name that is in neither list.
  Depth DepthOf(std::string_view name) const;
};

}  // namespace fern
