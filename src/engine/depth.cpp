/*
 * Turns a layer name into a depth. Sheets are searched first and count from 1, leaving 0 for what
 * is on none; a layer counts from "Default", so those listed before it are negative.
 */
#include "engine/depth.h"

#include <algorithm>
#include <stdexcept>

namespace fern {

Depth LayerNames::DepthOf(std::string_view name) const {
  if (const auto sheet = std::ranges::find(sheets, name); sheet != sheets.end()) {
    return {.sheet = static_cast<int>(sheet - sheets.begin()) + 1};
  }
  const auto layer = std::ranges::find(layers, name);
  if (layer == layers.end()) throw std::invalid_argument("no layer is named '" + std::string(name) + "'");
  return {.layer = static_cast<int>(layer - std::ranges::find(layers, "Default"))};
}

}  // namespace fern
