#pragma once

#include "meta/shop.h"

// What the buy buttons do. Each saves, and refreshes the top bar when it succeeds.
namespace fern::Purchases {

// Returns one of ShopFactory's results. Bought packs wait in the inventory until they are opened, which uploads;
// any other purchase uploads at once.
int Buy(const ShopEntry& entry);

// What the no-energy window sells, dearer than the shop does.
struct EnergyOffer {
  int energy;
  int coins;
};
constexpr EnergyOffer ONE_ENERGY = {.energy = 1, .coins = 100};
constexpr EnergyOffer FIVE_ENERGY = {.energy = 5, .coins = 400};

// False when the coins fall short.
bool BuyEnergy(EnergyOffer offer);

}  // namespace fern::Purchases
