/*
 * Each function makes one of two shop screens active, Shop for packs and specials or Shop2 for
 * coins, gems and energy, then has the returned screen build the section asked for.
 */
#include "shell/shop_screen.h"

#include "shell/shell.h"

namespace fern::GameControl {

void ShopPacks() { mcm->SetActive<ShopScreen>(ScreenId::Shop)->Reset(MenuOption::ShopPacks); }
void ShopSpecial() { mcm->SetActive<ShopScreen>(ScreenId::Shop)->Reset(MenuOption::ShopSpecial); }
void ShopCoins() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Reset(MenuOption::ShopCoins); }
void ShopGems() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Reset(MenuOption::ShopGems); }
void ShopEnergy() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Reset(MenuOption::ShopEnergy); }

}  // namespace fern::GameControl
