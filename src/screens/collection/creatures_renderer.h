#pragma once

#include "screens/collection/creature_filter.h"
#include "screens/collection/creature_slot_renderer.h"
#include "shell/widgets/pager.h"

namespace fern {

// One column more than usual in a 3:4 window, and one fewer in a narrow one.
int ColumnsForShape(int usual);

// The collection: the player's cards, page by page. Its page, order and filters last as long as the game runs, except
// that every visit begins with all families.
class CreaturesRenderer : public Screen {
 public:
  CreatureFilter filter;

  void Reset() override;
  // A page past the end of the list gives the first.
  void RefreshCreatures(int page_number);
  void RefreshCreatures() { RefreshCreatures(nPage); }

  void PreviousPage();
  void NextPage();
  void ChangeHabitatFilter();
  void ShowColorFilter();
  void ShowSpeciesFilter();
  void ShowOrderWindow();
  void GoHome();

 private:
  static constexpr int rows = 3;

  void OnCreate() override;
  void OnHide() override { selectedCreature = nullptr; }
  void OnTick() override;
  void RefreshPageButtons() { pager->Show(nPage, nPages); }
  void RefreshNotice();
  void DestroySlots() { go_grid->DestroyChildren(); }

  GridLayout* go_grid = Bind("go_grid");
  Pager* pager = Bind("pager");
  Node* go_notice = Bind("go_notice");
  Label* txt_showing = Bind("txt_showing");
  Sprite* spr_habitat = Bind("spr_habitat");

  int cols = 0;
  int nPage = 0;
  int nPages = 1;
  Ref<CreatureSlot_Renderer> selectedCreature;
};

}  // namespace fern
