#pragma once

#include "battle/creature.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// One of the winners, with its new level or the battle's experience.
class CreatureLevelUpRenderer : public Component {
 public:
  void Init(CreaturePtr cci, float maxRelativeSize);
  void ShowDetail();

 private:
  void OnCreate() override { OnClick("", &CreatureLevelUpRenderer::ShowDetail); }

  CreaturePicture* picture = Bind("picture");
  Node* spr_levelup = Bind("spr_levelup");
  Label* txt_levelup = Bind("txt_levelup");
  Label* txt_xp = Bind("txt_xp");
  CreaturePtr ci;
};

// Announces the first win of the day. It is one button as large as the screen, so its tap reaches nothing else.
class DailyRewardRenderer : public Component {
 public:
  void Init();

 private:
  Label* txt_coins = Bind("txt_coins");
  Node* spr_rays = Bind("spr_rays");
};

// Goes off again and again for as long as it is shown.
class FireworkRenderer : public Component {
  void OnShow() override { Start(Launch()); }
  Sequence Launch();
};

Sequence RotateLights(Ref<Node> rays);

}  // namespace fern
