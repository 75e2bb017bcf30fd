#pragma once

#include "shell/home/home_ambience.h"
#include "shell/home/home_title.h"
#include "shell/shell.h"
#include "shell/widgets/creature_renderer.h"

namespace fern {

// The first screen and the hub: the title, then the menu, with the player's team standing in the meadow.
class HomeRenderer : public Screen {
 public:
  // Whether the title is still up.
  bool splash = true;

  void Reset() override;
  void StartAfterEULA();
  // Shows the live records again, as after a cloud copy has replaced them.
  void ShowRecords();
  void HideCreaturesButtons();
  void ShowSaveGameConflictWindow();

 private:
  void OnCreate() override;
  void OnHide() override;
  void OnTick() override;

  void OnMenuButton(const std::string& name, void (*go)());
  void PlaceFigures();
  void AfterPlayButton();
  void OpenWhatIsDue();
  void CheckChallengesAlert();
  void Liven();
  void ShowEventIcon();
  void ShowEventInfo();
  void PointAt(Node* button);
  void TapScene(Vec2 point);
  Sequence UpdateEventTimeLeft(EventId eventId);
  Sequence SignalMap();
  Sequence CheckForUpdate();

  HomeTitle* go_title = Bind("go_title");
  HomeAmbience* go_ambience = Bind("go_ambience");
  std::vector<CreatureRenderer*> figures_;  // By slot of the team.
  Node* go_team = Bind("go_team");
  Node* img_bottom = Bind("img_bottom");
  Node* btn_shop = Bind("btn_shop");
  Button* btn_inventory = Bind("btn_inventory");
  Node* btn_map = Bind("btn_map");
  Node* img_chal_attention = Bind("img_chal_attention");
  Sprite* btn_event = Bind("btn_event");
  Label* txt_event_time = Bind("txt_event_time");

  Ref<Node> goArrow;
  SequenceHandle eventCountdown_;
  bool stopCheckingForUpdate = false;
};

}  // namespace fern
