/*
 * Lists the player's active jobs that can drop an item, grouped by mission in rows of small job
 * buttons. WhereRenderer::Init shows the item and clears the grid; for a Collect challenge
 * RefreshSlots then gathers the jobs and builds the rows.
 */
#include "screens/world/where_renderer.h"

#include "battle/job.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/jobs_log.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/item_picture.h"

namespace fern {
namespace {

constexpr int COLUMNS = 4;
constexpr float ROW_HEIGHT = 120;

std::vector<JobId> JobsThatDrop(ItemId itemId) {
  std::vector<JobId> jobs;
  for (const auto& info : GameControl::jobsLog->activeJobs) {
    if (Contains(JobFactory::GetJob(info->jobId, 0)->plane.itemIds, itemId)) jobs.push_back(info->jobId);
  }
  return jobs;
}

}  // namespace

void WhereJobManager::Init(JobId jId) {
  jobId = jId;
  const auto job = JobFactory::GetJob(jId, 0);
  txt_where_job->SetNumber(job->number);
  img_region->picture = RegionIcon(job->regionId);
}

void WhereJobManager::GoToJob() {
  // The window closes first, then the job becomes the active one before the Objectives screen
  // opens.
  mcm->CloseModal();
  GameControl::SetActiveJob(jobId);
  mcm->SetActive(ScreenId::Objectives);
}

void WhereItemRenderer::Init(ItemId itemId) { img_obj->picture = ItemPicture(itemId); }

void WhereRenderer::Init(const Challenge& challenge, ItemId itemId) {
  WhereItemRenderer::Init(itemId);
  go_grid->DestroySlots();
  go_grid->border = 0;
  // This is the final state for every challenge type but Collect, where RefreshSlots decides
  // again.
  txt_none->Show();
  if (challenge.type == ChallengeType::Collect) RefreshSlots(itemId);
}

void WhereRenderer::RefreshSlots(ItemId wanted) {
  const std::vector<JobId> jobs = JobsThatDrop(wanted);
  txt_none->SetShown(jobs.empty());
  std::vector<MissionId> missions;
  // Each mission is noted once, in the order in which its first job appears.
  for (const JobId job : jobs) AddOnce(missions, JobFactory::GetMissionId(job));

  for (const MissionId mission : missions) {
    Node* row = nullptr;
    for (const JobId job : jobs) {
      if (JobFactory::GetMissionId(job) != mission) continue;
      // A row begins with each mission and after every fourth job. Five jobs of one mission fill a
      // row of four and a row of one, and the next mission does not join the second row.
      if (!row || row->ChildCount() == COLUMNS) row = go_grid->Add("prefabs/prf_where_row", ROW_HEIGHT);
      row->Spawn<WhereJobManager>("prefabs/prf_where_job")->Init(job);
    }
  }
}

}  // namespace fern
