/*
 * Declares a paged inventory screen and the view for one slot of its grid. The type of a stack
 * selects the Init overload, so a new kind of stack needs an overload as well as a case in
 * FillSlots. The tab, the page and the page size together decide what the grid shows, and a change
 * to them appears with the next fill.
 */
#pragma once

#include "meta/inventory.h"
#include "shell/menu_option.h"
#include "shell/shell.h"
#include "shell/widgets/pager.h"

namespace fern {

// One stack of the inventory: "prefabs/prf_inventory_slot". Only a pack answers a tap.
class InventorySlot_View : public Component {
 public:
  void Init(const InventoryMaterial& item);
  void Init(const InventoryItem& bug);
  void Init(const InventoryToken& token);
  void Init(const PackStack& pack);

 private:
  Sprite* spr_item = Bind("spr_item");
  Sprite* spr_top = Bind("spr_top");
  Label* txt_owned = Bind("txt_owned");
  Sprite* spr_pack = Bind("spr_pack");
  Node* btn_open = Bind("btn_open");
};

// What the player owns, tab by tab and page by page.
class InventoryRenderer : public Screen {
 public:
  void Reset() override;
  void ShowItems() { ShowTab(MenuOption::InvItems); }
  void ShowPacks() { ShowTab(MenuOption::InvPacks); }
  void ShowTokens() { ShowTab(MenuOption::InvTokens); }
  void ShowBugs() { ShowTab(MenuOption::InvBugs); }
  void previousPage() { TurnPage(-1); }
  void nextPage() { TurnPage(1); }
  void OpenPack(PackId packId);
  void GoHome() { mcm->SetActive(ScreenId::Home); }

 private:
  void OnCreate() override;
  // The slots need not outlast a visit, since Reset fills the grid again.
  void OnHide() override { DestroySlots(); }
  void OnTick() override;

  void ShowTab(MenuOption tab);
  void TurnPage(int step);
  void FillSlots();
  template <class Stack>
  void FillSlots(const std::vector<Stack>& stacks);
  void UpdatePageButtons() { pager->Show(nPage, nPages); }
  void DestroySlots() { go_grid->DestroyChildren(); }

  GridLayout* go_grid = Bind("go_grid");
  Node* go_tabs = Bind("go_tabs");
  Pager* pager = Bind("pager");
  Node* go_none = Bind("go_none");

  MenuOption selectedOption = MenuOption::InvItems;
  // Rows times columns. It is 0 until the first Reset, and filling the grid divides by it.
  int maxItemsPage = 0;
  int nPage = 0;
  // 0 for an empty tab.
  int nPages = 0;
  // Set by OpenPack and used up by the next Reset.
  bool openingPack_ = false;
};

}  // namespace fern
