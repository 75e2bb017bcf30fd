/*
 * Declares a modal window that Init fills from one creature and that closes itself once the
 * pointer is released.
 */
#pragma once

#include "shell/widgets/creature_renderer.h"

namespace fern {

// A look at one of the rivals. The next tap closes it.
class OpponentRenderer : public Component, public CreatureViewer {
 public:
  void Init(CreaturePtr cci) override;
  void GoBack() { mcm->CloseModal(); }

 private:
  void OnTick() override;
  void UpdateBottomPanel();

  CreaturePicture* picture = Bind("picture");
  Sprite* spr_habitat = Bind("spr_habitat");
  Sprite* spr_name_background = Bind("spr_name_background");
  Node* go_stars = Bind("go_stars");
  Label* txt_name = Bind("txt_name");
  Label* txt_level = Bind("txt_level");
  Label* txt_bonus = Bind("txt_bonus");
  Label* txt_mp = Bind("txt_mp");
  Label* txt_attack = Bind("txt_attack");
  Label* txt_speed = Bind("txt_speed");

  // Set by Init and read by UpdateBottomPanel, which may therefore run only after it.
  CreaturePtr ci;
};

}  // namespace fern
