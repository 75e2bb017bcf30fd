#pragma once

#include "shell/screen.h"

namespace fern {

// The shop, as far as the rest of the game leads into it.
class ShopScreen : public Screen {
 public:
  enum class Goods { Coins, Gems, Energy, Packs, Special };

  // Builds that section on the shop screen that has just been made the active one.
  virtual void Offer(Goods goods) = 0;
  // The coin tab's button.
  virtual void ShowCoins() = 0;
};

namespace GameControl {

void ShopCoins();
void ShopGems();
void ShopEnergy();
void ShopPacks();
void ShopSpecial();

}  // namespace GameControl
}  // namespace fern
