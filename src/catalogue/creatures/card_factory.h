#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/board_ids.h"
#include "core/color.h"
#include "core/creature_ids.h"
#include "core/world_ids.h"

namespace fern {

struct CreatureCI;

// Turns cards into creatures.
namespace CardFactory {

// Rarity indexes: the scale of card sets, tokens and frame colours. The enumeration `Rarity` counts differently.
inline constexpr int RARITY_COMMON = 0;
inline constexpr int RARITY_UNCOMMON = 1;
inline constexpr int RARITY_RARE = 2;
inline constexpr int RARITY_EPIC = 3;
inline constexpr int RARITY_LEGENDARY = 4;
inline constexpr int RARITY_RANDOM = 100;  // Asks the receiver to roll one.

inline constexpr Color COLOR_COMMON{201, 182, 147, 255};
inline constexpr Color COLOR_UNCOMMON{95, 154, 219, 255};
inline constexpr Color COLOR_RARE{172, 80, 48, 255};
inline constexpr Color COLOR_EPIC{220, 0, 32, 255};
inline constexpr Color COLOR_LEGENDARY{208, 103, 176, 255};

// Gives a waking creature its card's stats, abilities and rank-up costs. What the card leaves out stays as it is.
void GetBaseValues(CreatureCI& ci);

// Whether the catalogue has stats for the card.
bool HasEntry(CardId cardId);

// `ColorId::Random` draws a colour and `PositionId::unknown` a side. Every tenth level is worth a star.
// A permanent story character is handed its basic clothes, in the inventory and in the den.
std::shared_ptr<CreatureCI> GetNewCreatureCI(CardId cardId, ColorId colorId, int level, bool permanent,
                                             PositionId side);
std::shared_ptr<CreatureCI> GetNewCreatureCI(CardId cardId, ColorId colorId, bool permanent, PositionId side);
std::shared_ptr<CreatureCI> GetNewCreatureCI(CardId cardId, PositionId side);
// Settles for an unavailable colour when it cannot find another.
std::shared_ptr<CreatureCI> GetNewCreatureCI(CardId cardId, const std::vector<ColorId>& unavailableColors,
                                             PositionId side);

std::shared_ptr<CreatureCI> GetTempCreatureCI(CardId cardId);
std::shared_ptr<CreatureCI> GetTempCreatureCI(CardId cardId, ColorId colorId, PositionId side);

// `usedColors` has to leave a colour free.
std::shared_ptr<CreatureCI> GetOpponent(CardId cardId, int level, PositionId side);
std::shared_ptr<CreatureCI> GetOpponent(CardId cardId, ColorId colorId, int level, Faction faction, PositionId side);
std::shared_ptr<CreatureCI> GetOpponent(CardId cardId, const std::set<ColorId>& usedColors, int level, PositionId side);
std::shared_ptr<CreatureCI> GetOpponent(CardId cardId, const std::set<ColorId>& usedColors, int level, Faction faction,
                                        PositionId side);

// One of the eight colours in play.
ColorId GetRandomColor();

// The frame colour of a rarity index; the common one for anything that is no index.
Color GetColor(int rarity);

// The percentage that the clothes a creature wears add to its stats on a mission.
int GetClothesBonus(CardId cardId, MissionId missionId);

// How large to draw the creature beside others.
float getRelativeSize(CardId cardId);
// How far to move its picture to the left, in widths of the picture.
float getCenterOffset(CardId cardId);

}  // namespace CardFactory
}  // namespace fern
