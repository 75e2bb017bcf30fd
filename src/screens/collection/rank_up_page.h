#pragma once

#include "battle/creature.h"
#include "screens/world/where_panel.h"

namespace fern {

// A material or a family token that the next star needs: "prefabs/prf_progress_item". A tap asks where to find it.
class ProgressItemRenderer : public Component {
 public:
  // The row at a world point, or null.
  static ProgressItemRenderer* At(Vec2 world);

  void Init(ItemId item, float number);
  void InitFamilyToken(CreatureFamily tokenFamily, int rarity, int number);
  void ShowWhere();

 private:
  void OnCreate() override { OnClick("", &ProgressItemRenderer::ShowWhere); }

  Sprite* go_spr_progress_item = Bind("go_spr_progress_item");
  Sprite* spr_top_layer = Bind("spr_top_layer");
  Label* txt_number = Bind("txt_number");

  ItemId itemId = ItemId::None;
  CreatureFamily family = CreatureFamily::None;
};

// The detail screen's page of what the next star needs. The screen itself answers the two buttons.
class RankUpPage : public Component {
 public:
  WherePanel* const where = Bind("where_panel");

  void Show(const CreatureCI& ci);
  void CloseWherePanel() { where->Close(); }

 private:
  void DrawNeeds(const CreatureCI& ci);
  void DrawRows(const CreatureCI& ci);
  void DrawGems(const CreatureCI& ci);

  Node* go_needs = Bind("go_needs");
  Node* go_max_reached = Bind("go_max_reached");
  Label* txt_copies = Bind("txt_copies");
  Label* txt_level_needed = Bind("txt_level_needed");
  Label* txt_coins = Bind("txt_coins");
  Label* txt_gems = Bind("txt_gems");
  Node* go_rows = Bind("go_rows");
  Button* btn_rank_up = Bind("btn_rank_up");

  const Color gemsOutline_ = txt_gems->outlineColor;
};

}  // namespace fern
