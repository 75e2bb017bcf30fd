#pragma once

#include "screens/collection/creature_portrait.h"
#include "screens/collection/rank_up_page.h"
#include "shell/dialogs/confirm_renderer.h"
#include "shell/widgets/creature_renderer.h"

namespace fern {

// Everything about one creature: its portrait, over a panel of three pages. Whoever opens it sets `mcm->scrBack` first.
class CreatureDataRenderer : public Screen, public CreatureViewer, public RankUpTarget {
 public:
  static constexpr int MODE_MAIN = 0;
  static constexpr int MODE_PROGRESS = 1;
  static constexpr int MODE_STATS = 2;

  CreaturePtr ci;

  void Init(CreaturePtr cci) override;
  void CleanUp() override;
  void GoBack();

  void ShowMain() { ShowPage(MODE_MAIN); }
  void ShowProgress() { ShowPage(MODE_PROGRESS); }
  void ShowStats() { ShowPage(MODE_STATS); }

  void TapMP();
  void tapForce();
  void TapSpeed();

  void AddStar();
  void ButtonProgressGems();
  void InstantAdvance() override;

  void TapChangeClothes();
  void ClothesHelp() { pnl_clothes_info->Show(); }
  void TapShare();

 private:
  void OnCreate() override;
  void OnHide() override { CleanUp(); }
  void OnTick() override;

  bool OpenedFromBattle() const { return scrBack == ScreenId::Game; }
  bool IsMaxedOut() const { return ci->category >= CreatureCI::MAX_STARS; }
  void RecomputeValues();
  void Redraw(int page);
  void ShowPage(int page);
  void Swipe(float distance);
  void DrawBottomPanel();
  void DrawMain();
  void DrawStats();
  // On the desktop the picture lands in the pictures folder, and a note says where.
  Sequence TakeSSAndShare();

  CreaturePortrait* portrait = Bind("portrait");
  Plate* pnl_back = Bind("pnl_back");
  Node* pnl_clothes_info = Bind("pnl_clothes_info");
  Node* pnl_share_notice = Bind("pnl_share_notice");
  Label* txt_share_notice = Bind("txt_share_notice");
  Label* txt_share_where = Bind("txt_share_where");
  Node* pnl_bottom = Bind("pnl_bottom");
  Node* go_page_buttons = Bind("go_page_buttons");
  Node* pnl_abilities = Bind("pnl_abilities");
  RankUpPage* pnl_progress = Bind("pnl_progress");
  Node* pnl_stats = Bind("pnl_stats");
  Node* go_abilities = Bind("go_abilities");
  Label* txt_mp = Bind("txt_mp");
  Label* txt_force = Bind("txt_force");
  Label* txt_initiative = Bind("txt_initiative");
  Label* txt_age = Bind("txt_age");
  Label* txt_played = Bind("txt_played");
  Label* txt_total_xp = Bind("txt_total_xp");

  const float panelY_ = pnl_bottom->position.y;
  const float noticeY_ = txt_share_notice->position.y;  // With the path below it; alone it is centred.
  int mode = MODE_MAIN;
  ScreenId scrBack = ScreenId::None;
  bool clicked = false;  // The touch in progress may turn a page.
  SequenceHandle sharing_;
};

}  // namespace fern
