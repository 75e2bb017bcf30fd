#pragma once

#include "meta/shop.h"
#include "shell/shell.h"

namespace fern {

// What a pack holds. Any tap closes it.
class PackInfoRenderer : public Component {
 public:
  void Init(ShopEntryId shopEntryId);

 private:
  void OnTick() override;

  Plate* pnl_window = Bind("pnl_window");
  Sprite* img_pattern = Bind("img_pattern");
  Sprite* img_pack = Bind("img_pack");
  Label* txt_title = Bind("txt_title");
  Label* txt_details = Bind("txt_details");
};

}  // namespace fern
