#pragma once

#include <string>
#include <vector>

#include "core/color.h"
#include "core/pack_ids.h"
#include "core/time.h"
#include "meta/shop_entry_id.h"

namespace fern {

FERN_ENUM(PriceUnit, coin, gem, money, pumpkin, video);

// One offer. Its four texts are keys.
struct ShopEntry {
  // The game takes no real money, so such an entry is only listed.
  bool IsForSale() const;
  // Whether its buy button works: it is for sale, and any energy in it fits the bar.
  bool CanBeChosen() const;
  // Pays, hands over packs and energy, saves, and returns one of ShopFactory's results.
  int Buy() const;

  ShopEntryId id = ShopEntryId::none;
  std::string name;
  std::string contents;
  std::string title;
  std::string desc_line_2;
  float price = 0;
  PriceUnit priceUnit = PriceUnit::coin;
  int coins = 0;
  int gems = 0;
  int energy = 0;
  float chanceGem = 0;
  Instant start = FIRST_INSTANT;
  Instant end = FIRST_INSTANT;
  // A special offer costs soPrice and gives soCoins and soGems, in place of the price and contents above.
  bool specialOffer = false;
  Instant soStart = FIRST_INSTANT;
  Instant soEnd = FIRST_INSTANT;
  float soPrice = 0;
  PriceUnit soPriceUnit = PriceUnit::coin;
  int soCoins = 0;
  int soGems = 0;
  std::vector<PackId> packs;
  Color colorTop = {0, 0, 0, 0};
  Color colorBack = {0, 0, 0, 0};
};

// The shelves, stocked once for the run.
struct Shop {
  Shop();

  std::vector<ShopEntryId> coins;
  std::vector<ShopEntryId> diamonds;
  std::vector<ShopEntryId> energy;
  std::vector<ShopEntryId> packs;
  std::vector<ShopEntryId> special;
  std::vector<ShopEntryId> activeOffers;
};

namespace ShopFactory {

constexpr int RESULT_OK = 0;
constexpr int RESULT_NOT_ENOUGH_COINS = 1;
constexpr int RESULT_NOT_ENOUGH_GEMS = 2;
constexpr int RESULT_NOT_FOR_SALE = 3;

ShopEntry Get(ShopEntryId id);
// Rebuilds the live shop's activeOffers.
void LoadSpecialOffers();

}  // namespace ShopFactory
}  // namespace fern
