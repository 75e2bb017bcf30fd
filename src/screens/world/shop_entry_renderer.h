#pragma once

#include "meta/shop.h"
#include "shell/shell.h"

namespace fern {

// One thing on a shelf, with its price and a question of its own before it is bought.
class ShopEntryRenderer : public Component {
 public:
  void Init(ShopEntry se);
  void ShowConfirm();
  void ClickedYes();
  void ClickedNo() { pnl_confirm->Hide(); }
  void ShowInfo();
  void Buy();

 private:
  void OnCreate() override;
  void OnTick() override;
  void DressForHalloween();
  void ShowContent();
  bool IdHas(std::string_view part) const { return strId.find(part) != std::string::npos; }
  Sequence UpdateNextVideoTime();

  Label* txt_name = Bind("txt_name");
  Label* txt_confirm = Bind("txt_confirm");
  Sprite* spr_image = Bind("spr_image");
  Sprite* spr_background = Bind("spr_background");
  Sprite* spr_rays = Bind("spr_rays");
  Node* pnl_confirm = Bind("pnl_confirm");
  Button* btn_buy = Bind("btn_buy");

  ShopEntry shopEntry;
  std::string strId;
  SequenceHandle countdown_;
};

}  // namespace fern
