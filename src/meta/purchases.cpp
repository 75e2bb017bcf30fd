/*
 * Carries a purchase through from payment to the refreshed top bar. A refused one returns before
 * the top bar, the event log or the cloud is touched.
 */
#include "meta/purchases.h"

#include "core/log.h"
#include "core/text.h"
#include "meta/game_control.h"
#include "meta/player.h"

namespace fern::Purchases {

int Buy(const ShopEntry& entry) {
  const int result = entry.Buy();  // Pays and receives in one save.
  if (result != ShopFactory::RESULT_OK) return result;
  GameControl::UpdateTopBar();
  GameControl::Online().LogEvent("virtual_buy", "shopEntry", UpperName(entry.id));
  if (entry.packs.empty()) {
    Log("buy: saving to cloud");
    GameControl::SaveToCloud();
  }
  return result;
}

bool BuyEnergy(EnergyOffer offer) {
  Player& player = *GameControl::player;
  if (player.GetCoins() < offer.coins) return false;
  const GameControl::SaveTogether together;
  // SetCoins does not save by itself, so the price has to be taken before GainEnergy, whose save
  // then covers both.
  player.SetCoins(player.GetCoins() - offer.coins);
  player.GainEnergy(offer.energy);  // Saves the price with what it bought.
  GameControl::UpdateTopBar();
  return true;
}

}  // namespace fern::Purchases
