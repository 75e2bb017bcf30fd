/*
 * Gathers the placement attributes into one transform list, and puts the shade direction through
 * the inverse of each turn or mirroring that it appends.
 */
#include "placement.h"

#include <fmt/format.h>

namespace fern::bake {

Attributes TakePlacement(Attributes& attributes, Point& toShade) {
  std::string transform = attributes.Take("transform").value_or("");
  if (const auto at = attributes.Take("at")) {
    const auto n = ToNumbers(*at, 2);
    transform += fmt::format(" translate({} {})", n[0], n[1]);
  }
  if (const auto rotate = attributes.Take("rotate")) {
    transform += fmt::format(" rotate({})", *rotate);
    // Dividing turns back: after rotate 90, a shade pointing down the page, (0, 1), is (1, 0)
    // within the group.
    toShade /= Heading(ToNumbers(*rotate, 1).front());
  }
  if (const auto scale = attributes.Take("scale")) {
    const auto n = ToNumbers(*scale, 1);
    // A scale of zero cannot be inverted, which the renderer takes for an error.
    const auto notZero = [](double factor) { return factor == 0 ? 0.001 : factor; };
    transform += fmt::format(" scale({} {})", notZero(n.front()), notZero(n.back()));
    // A direction needs only the signs of the factors. A lone -1 is both front and back, so both
    // coordinates change sign.
    if (n.front() < 0) toShade = -std::conj(toShade);
    if (n.back() < 0) toShade = std::conj(toShade);
  }
  if (const auto flip = attributes.Take("flip"); flip && !flip->empty()) {
    // Mirrors about x = flip: with 50, x = 10 lands on 90.
    transform += fmt::format(" matrix(-1 0 0 1 {} 0)", 2 * ToNumber(*flip));
    toShade = -std::conj(toShade);
  }
  Attributes group;
  if (!transform.empty()) group.emplace_back("transform", transform.substr(transform.front() == ' '));
  if (const auto opacity = attributes.Take("opacity")) group.emplace_back("opacity", *opacity);
  return group;
}

}  // namespace fern::bake
