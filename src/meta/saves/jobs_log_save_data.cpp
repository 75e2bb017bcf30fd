/*
 * Saves the active jobs as parallel lists and rebuilds them, checking each job before it is added.
 * The active missions are not saved but worked out again from the jobs.
 */
#include "battle/game.h"
#include "core/lists.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"

namespace fern {

JobsLogSaveData::JobsLogSaveData(const JobsLog& jobsLog) : l(jobsLog.lastJobId) {
  for (const auto& info : jobsLog.activeJobs) {
    j.push_back(info->jobId);
    m.push_back(info->maxScore);
    u.push_back(info->maxUnlockedLevel);
  }
}

JobsLog::JobsLog(const JobsLogSaveData& jlsd) {
  RefuseUnless(AllCover(jlsd.j, jlsd.m, jlsd.u), "a list is cut short");
  // The map shows the last job's region, so one that lies on no path gives way to the first.
  if (MissionFactory::MissionListing(jlsd.l) != MissionId::none) lastJobId = jlsd.l;

  for (size_t i = 0; i < jlsd.j.size(); ++i) {
    const MissionId mission = MissionFactory::MissionListing(jlsd.j[i]);
    RefuseUnless(mission != MissionId::none, "a job on no path");
    // Both ends are allowed: NOT_WON is a valid value for a job without a win.
    RefuseUnless(jlsd.u[i] >= JobInfo::NOT_WON && jlsd.u[i] <= Game::MAX_JOB_LEVEL, "an unknown difficulty");

    const auto info = std::make_shared<JobInfo>(jlsd.j[i]);
    info->maxScore = jlsd.m[i];
    info->maxUnlockedLevel = jlsd.u[i];
    activeJobs.push_back(info);
    // Several jobs can belong to one mission, which must be listed only once.
    AddOnce(activeMissions, mission);
  }
}

}  // namespace fern
