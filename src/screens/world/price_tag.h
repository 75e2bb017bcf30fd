#pragma once

#include "meta/shop.h"
#include "shell/shell.h"

namespace fern {

// The component of the <price-tag> widget. It hides itself for what is not paid in coins or gems.
class PriceTag : public Component {
 public:
  void Show(const ShopEntry& entry);

 private:
  Label* txt_price = Bind("txt_price");
  Sprite* img_currency = Bind("img_currency");
};

}  // namespace fern
