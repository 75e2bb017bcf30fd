#pragma once

#include <iosfwd>

#include "core/creature_ids.h"
#include "core/world_ids.h"

namespace fern {

FERN_ENUM(TokenType, none, family);

// A token of one species family.
struct Token {
  CreatureFamily family = CreatureFamily::None;
  int rarity = 0;
  TokenType type = TokenType::family;

  bool operator==(const Token&) const = default;
};

// Reads as its family and rarity, as in a test's failure.
std::ostream& operator<<(std::ostream& out, const Token& token);

// A token under a rectangle of window cells, freed once no material lies on any of them.
struct BuriedToken : Token {
  // Draws the family, and first the rarity when that is CardFactory::RARITY_RANDOM.
  BuriedToken(RegionId regionId, int rarity, int x, int y, int width, int height);

  bool operator==(const BuriedToken&) const = default;

  int x;
  int y;
  int width;
  int height;
};

}  // namespace fern
