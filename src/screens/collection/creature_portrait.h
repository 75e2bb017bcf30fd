/*
 * Declares the portrait, which has Show as its single way in and private steps that fill the bound
 * widgets. It keeps no creature between calls, so a change to the creature needs another Show.
 */
#pragma once

#include "battle/creature.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"
#include "shell/widgets/progress_bar.h"

namespace fern {

// The upper half of the detail screen: the creature in its habitat, with its name, emblems, level and copies.
class CreaturePortrait : public Component {
 public:
  // The pointer must not be null, since the steps work on the creature behind it.
  void Show(const CreaturePtr& ci);

 private:
  void ShowArt(const CreatureCI& ci);
  void ShowClothes(CardId cardId);
  void ShowEmblems(const CreatureCI& ci);
  void ShowGrowth(const CreatureCI& ci);

  Sprite* pnl_background = Bind("pnl_background");
  CreaturePicture* go_creature = Bind("go_creature");
  Sprite* pnl_creature_color = Bind("pnl_creature_color");
  Label* txt_name = Bind("txt_name");
  Node* go_stars = Bind("go_stars");
  Node* go_traits = Bind("go_traits");
  Sprite* go_btn_side = Bind("go_btn_side");
  Sprite* go_spr_family = Bind("go_spr_family");
  Sprite* img_region = Bind("img_region");
  Node* go_btn_clothes_change = Bind("go_btn_clothes_change");
  Node* go_btn_clothes_info = Bind("go_btn_clothes_info");
  Label* txt_clothes_info = Bind("txt_clothes_info");
  Label* lbl_level = Bind("lbl_level");
  ProgressBar* img_xp_bar = Bind("img_xp_bar");
  Label* txt_xp = Bind("txt_xp");
  Node* go_copies = Bind("go_copies");
  Label* txt_number = Bind("txt_number");
  Node* go_btn_arrow = Bind("go_btn_arrow");
  // Both are handed to the rest countdown, and Show sets them in no other way.
  Node* btn_heal = Bind("btn_heal");
  Label* txt_ko = Bind("txt_ko");

  // Kept so that a new Show replaces the running countdown instead of adding a second one.
  SequenceHandle countdown_;
};

}  // namespace fern
