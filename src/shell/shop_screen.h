#pragma once

#include "shell/menu_option.h"
#include "shell/screen.h"

namespace fern {

// The shop, as far as the rest of the game leads into it.
class ShopScreen : public Screen {
 public:
  using Screen::Reset;
  // Builds that section on the shop screen that has just been made the active one.
  virtual void Reset(MenuOption so) = 0;
  // The coin tab's button.
  virtual void ShowCoins() = 0;
};

// Each switches to the shop screen that has the section, and builds it.
namespace GameControl {

void ShopPacks();
void ShopSpecial();
void ShopCoins();
void ShopGems();
void ShopEnergy();

}  // namespace GameControl
}  // namespace fern
