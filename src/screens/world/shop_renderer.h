#pragma once

#include "screens/world/drag_list.h"
#include "shell/shell.h"
#include "shell/shop_screen.h"

namespace fern {

// One shelf of the shop at a time. There are two such screens: one for packs and specials, one for the currencies.
class ShopRenderer : public ShopScreen {
 public:
  void Reset(MenuOption so) override;
  void Reset() override { Reset(selectedOption); }
  void UpdateTopBar();
  void EndDrag() { pnl_shop->EndDrag(); }
  void DestroySlots() { pnl_shop->DestroySlots(); }

  void ShowPacks() { LeaveFor(GameControl::ShopPacks); }
  void ShowSpecial() { LeaveFor(GameControl::ShopSpecial); }
  void ShowCoins() override { LeaveFor(GameControl::ShopCoins); }
  void ShowGems() { LeaveFor(GameControl::ShopGems); }
  void ShowEnergy() { LeaveFor(GameControl::ShopEnergy); }
  void goHome();

 private:
  void OnCreate() override;
  void OnReturn() override { UpdateTopBar(); }
  void LeaveFor(void (*section)());

  Label* txt_section = Bind("txt_section");
  Label* txt_coins = Bind("txt_coins");
  Label* txt_gems = Bind("txt_gems");
  Label* txt_energy = Bind("txt_energy");
  Node* go_empty = Bind("go_empty");
  DragList* pnl_shop = Bind("pnl_shop");

  MenuOption selectedOption = MenuOption::None;
};

}  // namespace fern
