#pragma once

#include "screens/battle/job_heading.h"

namespace fern {

// What the won and the lost window share: the job's heading and the ways on.
class ResultWindow : public Component {
 public:
  void PlayNext() { Brief(nextJob_); }
  void Replay();
  void GoHome();

 protected:
  void OnCreate() override;
  // There is no next button for JobId::none.
  void ShowJob(const Job& job, JobId nextJob);
  void LeaveBattle();

 private:
  void Brief(JobId jobId);

  JobHeading* heading = Bind("heading");
  Node* spr_btn_next = Bind("spr_btn_next");
  JobId nextJob_ = JobId::none;
};

}  // namespace fern
