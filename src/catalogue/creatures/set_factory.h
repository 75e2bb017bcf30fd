#pragma once

#include <array>
#include <vector>

#include "core/creature_ids.h"
#include "core/pack_ids.h"
#include "core/world_ids.h"

namespace fern {

// A card's rarity is the slot in which a set lists it.
struct CardSet {
  struct Slot {
    std::vector<CardId> creatures;
    std::vector<CreatureFamily> tokens;  // The families whose tokens lie buried at this rarity.
  };

  SetId id = SetId::none;
  std::array<Slot, 6> slots;  // By rarity index.
};

namespace SetFactory {

// What GetCardId may be asked about a card's support flag.
inline constexpr int NOT_SUPPORT = 0;
inline constexpr int SUPPORT = 1;
inline constexpr int SUPPORT_OR_NOT = 2;

inline constexpr int NO_RARITY = -1;

// Built on first use.
const std::vector<CardSet>& Sets();

// The card's rarity index, or NO_RARITY.
int GetRarity(CardId cardId);

// A random card of the set, or `CardId::none` when it has none of that type and rarity.
CardId GetCardId(SetId setId, CardType type, Rarity rarity, int support = SUPPORT_OR_NOT);

// Empty when the set has no tokens at that rarity index.
const std::vector<CreatureFamily>& GetPossibleTokens(SetId setId, int rarity);

// The common, uncommon and rare families of the region's set, repeats included.
std::vector<CreatureFamily> GetPossibleTokensFromRegion(RegionId regionId);

// `SetId::none` for a region without a set of its own.
SetId SetOfRegion(RegionId regionId);

}  // namespace SetFactory
}  // namespace fern
