#pragma once

#include "shell/shell.h"

namespace fern {

// Announces a mission that a battle or a challenge has opened.
class UnlockedRenderer : public Component {
 public:
  void Init(MissionId missionId);
  void Ok();

 private:
  void OnCreate() override { OnClick("btn_ok", &UnlockedRenderer::Ok); }
  void OnShow() override;

  Node* spr_rays = Bind("spr_rays");
  Sprite* img_mission = Bind("img_mission");
  Label* txt_mission = Bind("txt_mission");
};

}  // namespace fern
