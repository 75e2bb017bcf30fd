#pragma once

#include "meta/shop.h"
#include "shell/shell.h"
#include "shell/world_screens.h"

namespace fern {

// One shop entry by itself, with the time that is left to buy it.
class SpecialOfferRenderer : public Component, public OfferWindow {
 public:
  void Init(ShopEntryId shopEntryId) override;
  void ClickedBuy();
  void Cancel() { mcm->CloseModal(); }

 private:
  void OnCreate() override;
  void OnShow() override;

  Label* txt_ends_in = Bind("txt_ends_in");
  Label* txt_offer_desc = Bind("txt_offer_desc");
  Label* txt_offer_contents = Bind("txt_offer_contents");
  Sprite* spr_offer = Bind("spr_offer");
  Node* spr_lights = Bind("spr_lights");
  Node* go_time = Bind("go_time");
  Button* btn_buy = Bind("btn_buy");

  ShopEntry shopEntry;
  SequenceHandle countdown_;
};

}  // namespace fern
