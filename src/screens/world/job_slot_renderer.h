/*
 * Declares the job button with its two faces, btn_path and btn_item, which lead to the same job.
 * Init must run once after spawning, as the job's id is unset until then.
 */
#pragma once

#include "shell/shell.h"

namespace fern {

// The button of an open job on a path: "prefabs/prf_btn_path".
class JobSlotRenderer : public Component {
 public:
  void Init(JobId jId);
  void GoToJob();
  Sequence ButtonGlow();

 private:
  void OnCreate() override;
  void ShowStars();
  void MoveNumberToPlaque();
  Sequence AlternateItemAndButton();

  Label* txt_name = Bind("txt_name");
  Node* go_plaque = Bind("go_plaque");
  Sprite* go_star_left = Bind("go_star_left");
  Sprite* go_star_center = Bind("go_star_center");
  Sprite* go_star_right = Bind("go_star_right");
  Sprite* go_glow = Bind("go_glow");
  Button* btn_path = Bind("btn_path");
  Button* btn_item = Bind("btn_item");
  Sprite* img_item = Bind("img_item");

  JobId jobId{};
  // Runs only if the job has a wanted item. It is paused while a finger is down on a face.
  SequenceHandle alternation_;
};

}  // namespace fern
