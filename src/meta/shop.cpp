/*
 * Checks a price, takes it from the player, hands over what was bought, and stocks the shelves
 * with entry ids. A purchase goes one way: funds are checked, then paid, then the goods are given,
 * so a refusal changes neither balance nor goods. A special offer uses its own price and contents
 * throughout.
 */
#include "meta/shop.h"

#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/player.h"

namespace fern {
namespace {

using GameControl::player;

int CheckFunds(float price, PriceUnit unit) {
  if (unit == PriceUnit::money) return ShopFactory::RESULT_NOT_FOR_SALE;
  // A price equal to the balance passes: 250 coins are enough for a price of 250.
  if (unit == PriceUnit::coin && double{price} > player->GetCoins()) return ShopFactory::RESULT_NOT_ENOUGH_COINS;
  if (unit == PriceUnit::gem && double{price} > player->GetGems()) return ShopFactory::RESULT_NOT_ENOUGH_GEMS;
  return ShopFactory::RESULT_OK;
}

void Pay(float price, PriceUnit unit) {
  // Takes without asking, so CheckFunds must have passed first. The cast drops any fraction.
  if (unit == PriceUnit::coin) player->AddCoins(-static_cast<int>(price));
  if (unit == PriceUnit::gem) player->AddGems(-static_cast<int>(price));
}

void HandOver(const ShopEntry& entry) {
  if (entry.specialOffer) {
    player->AddCoins(entry.soCoins);
    player->AddGems(entry.soGems);
    return;
  }
  for (const PackId pack : entry.packs) GameControl::inventory->AddPacks(pack, 1);
  if (!entry.packs.empty()) GameControl::SaveInventory();
  player->energy += entry.energy;
}

}  // namespace

bool ShopEntry::IsForSale() const { return (specialOffer ? soPriceUnit : priceUnit) != PriceUnit::money; }

bool ShopEntry::CanBeChosen() const {
  return IsForSale() && (energy == 0 || player->energy + energy <= player->maxEnergy);
}

int ShopEntry::Buy() const {
  // Lives until the call returns, so it spans both the pack save in HandOver and the SavePlayer
  // below.
  const GameControl::SaveTogether together;
  const float cost = specialOffer ? soPrice : price;
  const PriceUnit unit = specialOffer ? soPriceUnit : priceUnit;
  const int result = CheckFunds(cost, unit);
  if (result == ShopFactory::RESULT_OK) {
    Pay(cost, unit);
    HandOver(*this);
  }
  GameControl::SavePlayer();
  return result;
}

Shop::Shop() {
  using enum ShopEntryId;
  coins = {Coins_L1, Coins_L2, Coins_L3, Coins_L4, Coins_L5};
  diamonds = {Gems_L1, Gems_L2, Gems_L3};
  energy = {Energy_L1, Energy_L2, Energy_L3};
  packs = {p_base, p_forest, p_cold, p_arid, p_jungle, p_swamp};
  // Asked once, on construction; during the event its pack stands first, before p_base.
  if (EventFactory::IsActive(EventId::halloween)) packs.insert(packs.begin(), p_halloween);
}

}  // namespace fern
