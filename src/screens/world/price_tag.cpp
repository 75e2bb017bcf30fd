/*
 * Writes an entry's price beside a coin or a gem; for any other unit it hides the whole node.
 */
#include "screens/world/price_tag.h"

#include <fmt/core.h>

namespace fern {

void PriceTag::Show(const ShopEntry& entry) {
  const bool inCoins = entry.priceUnit == PriceUnit::coin;
  node->SetShown(inCoins || entry.priceUnit == PriceUnit::gem);
  txt_price->SetText(fmt::format("{}", entry.price));
  img_currency->picture = GameControl::iconsAtlas.Get(inCoins ? "coin.small" : "gem.small");
}

}  // namespace fern
