#pragma once

#include "meta/job_precondition.h"
#include "shell/shell.h"
#include "shell/widgets/creature_picture.h"

namespace fern {

// One thing that a job asks of the team, marked as met or not: "prefabs/prf_need".
class NeedRenderer : public Component {
 public:
  void Init(const JobPrecondition& need);

 private:
  void ShowCount(const std::string& icon, const CountedJobPrecondition& need, std::string_view suffix = "");

  CreaturePicture* picture = Bind("picture");
  Sprite* spr_kind = Bind("spr_kind");
  Sprite* spr_check = Bind("spr_check");
  Label* txt_number = Bind("txt_number");
};

}  // namespace fern
