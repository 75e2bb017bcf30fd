#pragma once

#include "core/item_id.h"

namespace fern {

struct CreatureCI;

// The two ways to a creature's next star. Either saves, refreshes the top bar and uploads. Either changes nothing and
// returns false when a need is missing, at five stars, and for a creature that is not the live den's.
namespace RankUp {

int LevelNeeded(const CreatureCI& creature);
// How much of a needed material the player has, be it an item or a bug.
float AmountOwned(ItemId itemId);

bool CanRankUp(const CreatureCI& creature);
// Uses up copies, coins and materials. Tokens only have to be there.
bool AddStar(CreatureCI& creature);

bool CanAffordGems(const CreatureCI& creature);
// Pays gems, in place of every other need.
bool InstantAdvance(CreatureCI& creature);

}  // namespace RankUp
}  // namespace fern
