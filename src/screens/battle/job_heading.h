#pragma once

#include "shell/shell.h"

namespace fern {

struct Job;

// Names a job by its region's icon, its number and its difficulty in stars.
class JobHeading : public Component {
 public:
  void Show(const Job& job);

 private:
  Sprite* spr_region = Bind("spr_region");
  Label* txt_number = Bind("txt_number");
  Node* go_difficulty_stars = Bind("go_difficulty_stars");
};

}  // namespace fern
