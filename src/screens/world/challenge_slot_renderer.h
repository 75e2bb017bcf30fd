#pragma once

#include "meta/challenges.h"
#include "shell/shell.h"

namespace fern {

class ChallengesRenderer;

// One challenge of the list: its goal, how far it has come, its time and its reward.
class ChallengeSlotRenderer : public Component {
 public:
  static std::string_view PrefabFor(const Challenge& challenge);

  void Init(std::shared_ptr<Challenge> shown);
  void StartChallenge();
  void TakeReward();
  // Goes straight to the path when one region has all the jobs that yield the item; else lists the regions.
  void ShowWhere();
  void ShowInfo();
  void HideInfo() { pnl_info->Hide(); }

 private:
  void OnCreate() override;
  void DrawIcons();
  void AddIcons(const std::vector<const Picture*>& pictures, float shift);
  void DrawReward();
  void DrawState();
  Sequence ShowTimeLeft();
  ChallengesRenderer* screen() const;

  Sprite* img_task = Bind("img_task");
  Label* txt_desc = Bind("txt_desc");
  Label* txt_state = Bind("txt_state");
  Node* go_duration = Bind("go_duration");
  Label* txt_duration = Bind("txt_duration");
  Button* btn_begin = Bind("btn_begin");
  Label* txt_begin = Bind("txt_begin");
  Sprite* img_reward = Bind("img_reward");
  Label* txt_reward = Bind("txt_reward");
  Node* go_img_check = Bind("go_img_check");
  Node* go_btn_where = Bind("btn_search");
  Button* go_btn_info = Bind("btn_info");
  Node* pnl_info = Bind("pnl_info");
  Label* txt_info = Bind("txt_info");

  std::shared_ptr<Challenge> challenge;
};

}  // namespace fern
