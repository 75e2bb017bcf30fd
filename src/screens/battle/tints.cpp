/*
 * Works out tints by mixing colours channel by channel: sparks are drawn towards WHITE, chequer
 * squares towards their neighbour and then brightened.
 */
#include "screens/battle/tints.h"

#include <cmath>

#include "meta/game_control.h"

namespace fern {
namespace {

constexpr Color WHITE;
constexpr float SPARK_PALENESS = 0.4f;
constexpr float CHEQUER_LIKENESS = 0.24f;
constexpr float CHEQUER_GAMMA = 0.52f;  // Lifts the dark colours without greying them.

Color Blend(Color from, Color to, float share) {
  // The difference is an int and may be negative: from 200 to 100 at 0.24 gives 176.
  const auto channel = [share](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

Color SparkColor(ColorId colorId) {
  const auto known = GameControl::colorDictionary.find(colorId);
  return known == GameControl::colorDictionary.end() ? WHITE : Blend(known->second, WHITE, SPARK_PALENESS);
}

Color ChequerTint(Color own, Color neighbour) {
  const Color near = Blend(own, neighbour, CHEQUER_LIKENESS);
  const auto lift = [](uint8_t channel) {
    // An exponent below 1 lifts dark channels most: 64 becomes 124, while 0 and 255 stay put.
    return static_cast<uint8_t>(255 * std::pow(channel / 255.f, CHEQUER_GAMMA));
  };
  return {lift(near.r), lift(near.g), lift(near.b)};
}

}  // namespace fern
