#pragma once

#include "shell/shell.h"
#include "shell/world_screens.h"

namespace fern {

class JobSlotRenderer;

// A mission's trail, three screens high, with a button for each job. The scenery is "prefabs/prf_path_MISSION".
class PathRenderer : public PathScreen {
 public:
  static constexpr float MAP_HEIGHT = 8192;

  using PathScreen::Init;
  void Init(MissionId missionId) override;
  void Close();
  void GoBack();

 private:
  void OnCreate() override { OnClick("btn_back", &PathRenderer::GoBack); }
  void OnHide() override { mcm->StopMusic(); }
  void OnTick() override;
  void StartAmbience(MissionId missionId);
  // Returns the furthest live button, or null.
  JobSlotRenderer* PlaceButtons(MissionId missionId);
  void BringIntoView(const Node& button);
  void ScrollTo(float y);

  Node* go_scenery = Bind("go_scenery");
  Label* txt_title = Bind("txt_title");

  // Where the foot of the trail is when its upper end, and when its lower end, is in view.
  const float yTop = 1.5f * mcm->height - MAP_HEIGHT;
  const float yBottom = -0.5f * mcm->height;

  Ref<Node> go_path;
  float y0 = 0;  // Of the trail when the touch began.
  bool clicked = false;
};

}  // namespace fern
