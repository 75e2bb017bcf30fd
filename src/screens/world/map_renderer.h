#pragma once

#include "core/anim.h"
#include "shell/shell.h"

namespace fern {

// The island, with a flag for each mission and a card of the region last played.
class MapRenderer : public Screen {
 public:
  void Reset() override;
  void GoToMission(MissionId mId);
  void GoToActiveMission() { GoToMission(GameControl::activeMissionId); }
  void GoHome();
  void DestroyFlags() { DestroyAll(go_missions); }

 private:
  void OnCreate() override;
  void OnHide() override { mcm->StopMusic(); }
  void GoToLastPlayed();

  Label* txt_active = Bind("txt_active");
  Button* btn_active = Bind("btn_active");
  Node* go_island = Bind("go_island");  // The picture, and the flags on it.
  std::vector<Ref<Node>> go_missions;
};

// A mission's flag, or the lock in its place: "prefabs/prf_btn_mission".
class FlagRenderer : public Component {
 public:
  void Init(MissionId mission, Anim anim_flag, int x, int y);
  void GoToMission();
  void StartGlow();
  void StopGlow();

 private:
  void OnCreate() override { OnClick("", &FlagRenderer::GoToMission); }

  Sprite* spr_glow = Bind("spr_glow");
  Sprite* img_flag = Bind("img_flag");
  Label* txt_region = Bind("txt_region");

  MissionId missionId = MissionId::none;
  bool unlocked = false;
  SequenceHandle glowCoroutine;
};

}  // namespace fern
