#include "screens/battle/tints.h"

#include "meta/game_control.h"

namespace fern {
namespace {

constexpr Color WHITE;
constexpr Color CREAM{255, 246, 223};
constexpr float SPARK_PALENESS = 0.4f;
constexpr float CHEQUER_LIKENESS = 0.28f;
constexpr float CHEQUER_PALENESS = 0.3f;

Color Blend(Color from, Color to, float share) {
  const auto channel = [share](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

Color SparkColor(ColorId colorId) {
  const auto known = GameControl::colorDictionary.find(colorId);
  return known == GameControl::colorDictionary.end() ? WHITE : Blend(known->second, WHITE, SPARK_PALENESS);
}

Color ChequerTint(Color own, Color neighbour) {
  return Blend(Blend(own, neighbour, CHEQUER_LIKENESS), CREAM, CHEQUER_PALENESS);
}

}  // namespace fern
