#pragma once

#include "screens/collection/creature_filter.h"
#include "screens/collection/creature_slot_renderer.h"

namespace fern {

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
  void RefreshPageButtons();
  void RefreshNotice();
  void DestroySlots() { go_grid->DestroyChildren(); }

  GridLayout* go_grid = Bind("go_grid");
  Node* btn_previous_page = Bind("btn_previous_page");
  Node* btn_next_page = Bind("btn_next_page");
  Node* go_page = Bind("go_page");
  Node* go_notice = Bind("go_notice");
  Label* txt_page = Bind("txt_page");
  Label* txt_showing = Bind("txt_showing");
  Sprite* spr_habitat = Bind("spr_habitat");

  int cols = 0;
  int nPage = 0;
  int nPages = 1;
  Ref<CreatureSlot_Renderer> selectedCreature;
};

}  // namespace fern
