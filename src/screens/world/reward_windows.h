/*
 * Declares the two reward windows over a base that holds their shared nodes and their way out.
 * Each derived Init must fill the picture and the label, as the base only spins the rays.
 */
#pragma once

#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// What the windows that announce a seasonal challenge's reward have in common.
class RewardWindow : public Component {
 protected:
  void Close();

  CreaturePicture* go_creature = Bind("go_creature");
  Label* txt_reward = Bind("txt_reward");

 private:
  void OnShow() override;

  Node* spr_rays = Bind("spr_rays");
};

class RewardCardRenderer : public RewardWindow {
 public:
  void Init(CardId cardId);
  void Ok() { Close(); }

 private:
  void OnCreate() override { OnClick("btn_ok", &RewardCardRenderer::Ok); }
};

class RewardClothesRenderer : public RewardWindow {
 public:
  void Init(CardId card, EquipmentId clothes);
  void PutOn();
  void Cancel() { Close(); }

 private:
  void OnCreate() override;
  Sequence ThrowConfetti();

  Sprite* go_confetti = Bind("go_confetti");

  // Init keeps the pair for PutOn, which runs later, on a click.
  CardId cardId = CardId::none;
  EquipmentId equipmentId{};
};

}  // namespace fern
