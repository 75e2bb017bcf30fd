#pragma once

#include <span>

#include "core/creature_ids.h"
#include "core/pack_ids.h"

namespace fern::PackFactory {

// Deals the pack into the den and the purse, queues what it held in `Inventory::cardsToShow`, takes one such pack out
// of the inventory if it is there, and saves.
void Open(PackId packId);

// Grants one gem `chance` times in 10,000.
void AddGems(int chance);

// Deals one card of the pool, which has to hold a common one.
void AddCreature(std::span<const CardId> pool);

}  // namespace fern::PackFactory
