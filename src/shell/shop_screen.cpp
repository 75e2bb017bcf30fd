#include "shell/shop_screen.h"

#include "shell/shell.h"

namespace fern::GameControl {

void ShopCoins() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Offer(ShopScreen::Goods::Coins); }
void ShopGems() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Offer(ShopScreen::Goods::Gems); }
void ShopEnergy() { mcm->SetActive<ShopScreen>(ScreenId::Shop2)->Offer(ShopScreen::Goods::Energy); }
void ShopPacks() { mcm->SetActive<ShopScreen>(ScreenId::Shop)->Offer(ShopScreen::Goods::Packs); }
void ShopSpecial() { mcm->SetActive<ShopScreen>(ScreenId::Shop)->Offer(ShopScreen::Goods::Special); }

}  // namespace fern::GameControl
