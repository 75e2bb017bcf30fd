#pragma once

#include <memory>

#include "engine/layout_library.h"
#include "engine/node.h"

namespace fern {

// Turns an expanded layout into nodes and components. Throws, naming the file and the node, at any mistake.
class LayoutBuilder {
 public:
  // The result is not yet a child of `parent`, which only lends its size.
  static std::unique_ptr<Node> Build(const LayoutElement& element, const Node& parent);
};

}  // namespace fern
