#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library.h"

namespace fern::bake {

struct Picture {
  std::string path;
  std::string source;
  int width = 0, height = 0;
  std::string svg;                        // Plain SVG: it alone decides the pixels.
  std::vector<std::string> onSheet = {};  // The pictures stacked in its cell of a contact sheet; none for no cell.
};

using PathFilter = std::function<bool(const std::string& path)>;

// Works out the parts, loops and expressions of a source (see art/README.md). Errors say where, and through which
// parts.
std::vector<Picture> Expand(const Library& library, const Source& source, const PathFilter& wanted);

}  // namespace fern::bake
