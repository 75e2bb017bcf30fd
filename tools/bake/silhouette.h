#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contour.h"

namespace fern::bake {

struct Box {
  Point centre;
  Point size;
};

// The union of some simple figures. Their contours all run the same way round, so that overlaps stay filled.
class Silhouette {
 public:
  // `kind` is an attribute's name, such as "circle" or "blob". False if it names no kind of figure.
  bool Add(std::string_view kind, std::string_view figures);

  std::string PathData() const;
  Box Bounds() const;

 private:
  std::vector<Contour> contours_;
};

}  // namespace fern::bake
