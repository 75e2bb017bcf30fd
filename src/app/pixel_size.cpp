/*
 * Turns a text such as "540x960" into a size and checks its limits.
 */
#include "app/pixel_size.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace fern {

PixelSize ParsePixelSize(std::string_view text) {
  constexpr int SMALLEST = 90;
  constexpr int LARGEST = 8192;
  std::istringstream in{std::string(text)};
  PixelSize size;
  char by = 0;
  in >> size.width >> by >> size.height;
  // "540x960" reads up to the end of the text, while "540x960px" leaves "px" behind and fails the
  // eof test.
  if (!in || !in.eof() || by != 'x' || std::min(size.width, size.height) < SMALLEST ||
      std::max(size.width, size.height) > LARGEST) {
    throw std::invalid_argument(fmt::format("a size is WxH, each from {} to {}, not '{}'", SMALLEST, LARGEST, text));
  }
  return size;
}

}  // namespace fern
