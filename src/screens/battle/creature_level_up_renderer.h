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

}  // namespace fern
