#pragma once

#include "meta/inventory.h"
#include "shell/shell.h"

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
  void OpenPack(PackId packId);
  void GoHome() { mcm->SetActive(ScreenId::Home); }

 private:
  // In the order of their buttons.
  enum class Tab { InvItems, InvPacks, InvTokens, InvBugs };

  void OnCreate() override;
  void OnHide() override { DestroySlots(); }
  void OnTick() override;

  void ShowTab(Tab tab);
  void TurnPage(int step);
  void FillSlots();
  template <class Stack>
  void FillSlots(const std::vector<Stack>& stacks);
  void UpdatePageButtons();
  void DestroySlots() { go_grid->DestroyChildren(); }

  GridLayout* go_grid = Bind("go_grid");
  Node* go_tabs = Bind("go_tabs");
  Node* btn_previous_page = Bind("btn_previous_page");
  Node* btn_next_page = Bind("btn_next_page");
  Node* go_page = Bind("go_page");
  Label* txt_page = Bind("txt_page");
  Node* go_none = Bind("go_none");

  Tab selectedOption = Tab::InvItems;
  int maxItemsPage = 0;
  int nPage = 0;
  int nPages = 0;
  bool openingPack_ = false;
};

}  // namespace fern
