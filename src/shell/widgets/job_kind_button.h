#pragma once

#include "battle/job.h"
#include "shell/shell.h"

namespace fern {

// The component of the <job-kind-button> widget: the sign of a job's kind, which explains itself when tapped.
class JobKindButton : public Component {
 public:
  // A job of no particular kind hides it.
  void Show(JobType type);
  void ShowHelp();

 private:
  void OnCreate() override { OnClick("", &JobKindButton::ShowHelp); }

  Sprite* img_job_subtype = Bind("img_job_subtype");
  JobType jobType = JobType::None;
};

}  // namespace fern
