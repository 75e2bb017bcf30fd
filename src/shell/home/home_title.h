#pragma once

#include "shell/shell.h"

namespace fern {

// The game's title over the home scene, with the play button and a tip. It is seen once in a run.
class HomeTitle : public Component {
 public:
  // Called once the title has gone.
  std::function<void()> onGone;

  // Invites a returning player to play, and a new one to read the user agreement.
  void Reset();
  void MakeDisappear();

 private:
  void OnCreate() override { OnClick("btn_play", &HomeTitle::Play); }
  void Play();
  void CheckTips();
  Sequence PulseButton();
  Sequence MakeTitleDisappear();
  Sequence MakeTipDisappear();

  Node* img_game_title = Bind("img_game_title");
  Node* img_game_title_2 = Bind("img_game_title_2");
  Node* btn_play = Bind("btn_play");
  Node* go_tip_back = Bind("go_tip_back");
  Label* txt_tip = Bind("txt_tip");

  bool disappearingTitle = false;
  SequenceHandle pulse_;
};

}  // namespace fern
