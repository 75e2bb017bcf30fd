/*
 * Keeps one record for each opened job and answers from it what is won and which level is open.
 * The queries of JobsLog rest on Find, so a job without a record reads as not won. JobsLogManager
 * builds the jobs anew to count, region by region, those that can yield an item or a token.
 */
#include "meta/jobs_log.h"

#include <algorithm>

#include "battle/game.h"
#include "catalogue/creatures/set_factory.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "core/log.h"
#include "meta/game_control.h"
#include "meta/missions.h"

namespace fern {

std::shared_ptr<JobInfo> JobsLog::Find(JobId jobId) const {
  const auto* found = FindIf(activeJobs, [jobId](const auto& info) { return info->jobId == jobId; });
  // The caller shares the record with the log, so a change made through it changes the log too.
  return found ? *found : nullptr;
}

bool JobsLog::IsWon(JobId jobId) const { return HighestLevelWon(jobId) > JobInfo::NOT_WON; }

int JobsLog::HighestLevelWon(JobId jobId) const {
  const std::shared_ptr<JobInfo> info = Find(jobId);
  return info ? info->maxUnlockedLevel : JobInfo::NOT_WON;
}

// A win at level 0 opens level 1, and a win at the highest level opens nothing more.
int JobsLog::HardestLevelOpen(JobId jobId) const { return std::min(HighestLevelWon(jobId) + 1, Game::MAX_JOB_LEVEL); }

bool JobsLog::Open(JobId jobId) {
  // Keeps the records unique. Open does not save the log, so that is left to the caller.
  if (Find(jobId)) return false;
  activeJobs.push_back(std::make_shared<JobInfo>(jobId));
  return true;
}

int JobsLog::LastJobCompleted(MissionId missionId) const {
  const std::vector<JobId> jobs = MissionFactory::GetMission(missionId).jobsIds;
  // Searches from the end, so gaps do not matter: with the first and third of four jobs won, the
  // third is found.
  const auto furthest = std::find_if(jobs.rbegin(), jobs.rend(), [this](JobId job) { return IsWon(job); });
  return furthest == jobs.rend() ? 1 : JobFactory::GetJob(*furthest, 0)->number;
}

namespace JobsLogManager {
namespace {

std::vector<JobId> SearchedJobs() {
  if (GameControl::pruebas) return MissionFactory::AllJobs();
  std::vector<JobId> jobs;
  for (const auto& info : GameControl::jobsLog->activeJobs) jobs.push_back(info->jobId);
  return jobs;
}

template <typename Test>
std::map<RegionId, int> CountPerRegion(Test yields) {
  using enum RegionId;
  std::map<RegionId, int> counts;
  // Starting at zero gives each of these regions an entry, even when no job there counts.
  for (const RegionId region : {forest, cold, arid, swamp, jungle, pole, desert}) counts[region] = 0;
  for (const JobId id : SearchedJobs()) {
    // Jobs are built at level 0 whatever level the player has reached.
    const std::shared_ptr<Job> job = JobFactory::GetJob(id, 0);
    if (yields(*job)) ++counts[job->regionId];
  }
  return counts;
}

}  // namespace

std::map<RegionId, int> GetJobsWithItemPerRegion(ItemId itemId) {
  return CountPerRegion([itemId](const Job& job) {
    Log("jobId = " + NameOf(job.id));
    return job.plane.Yields(itemId);
  });
}

// Which families lie buried is drawn anew for each battle, so what counts is whether the region can yield this one.
std::map<RegionId, int> GetJobsWithSpeciesTokenPerRegion(CreatureFamily species) {
  return CountPerRegion([species](const Job& job) {
    return !job.plane.buriedTokens.empty() && Contains(SetFactory::GetPossibleTokensFromRegion(job.regionId), species);
  });
}

}  // namespace JobsLogManager
}  // namespace fern
