#pragma once

#include "shell/shell.h"
#include "shell/widgets/pager.h"

namespace fern {

// A mission's name, which leads to its path: "prefabs/prf_mission".
class MissionSlotRenderer : public Component {
 public:
  static constexpr std::string_view PREFAB = "prefabs/prf_mission";

  void Init(MissionId mId);
  void showJobs();

 private:
  void OnCreate() override { OnClick("", &MissionSlotRenderer::showJobs); }

  Label* txt_name = Bind("txt_name");
  MissionId missionId = MissionId::none;
};

// A region's picture card, which leads to the path of its first mission: "prefabs/prf_region_card".
class RegionCardRenderer : public Component {
 public:
  void Init(RegionId regionId);
  void GoToRegion();

 private:
  void OnCreate() override { OnClick("", &RegionCardRenderer::GoToRegion); }

  RegionId rId = RegionId::none;
};

// The active mission's region, with its furthest open mission. No control leads here yet, and the pages only count.
class RegionRenderer : public Screen {
 public:
  void Reset() override;
  void previousRegion() { TurnPage(-1); }
  void nextRegion() { TurnPage(1); }
  void goHome() { mcm->SetActive(ScreenId::Map); }

 private:
  void OnCreate() override;
  void OnHide() override { pnl_missions->DestroyChildren(); }
  void OnTick() override;
  void TurnPage(int step);

  Sprite* img_region = Bind("img_region");
  Label* txt_region_name = Bind("txt_region_name");
  Node* pnl_missions = Bind("pnl_missions");
  Pager* pager = Bind("pager");

  int selectedEventIndex = 0;
  bool clicked = false;  // The touch in progress has not turned a page yet.
};

}  // namespace fern
