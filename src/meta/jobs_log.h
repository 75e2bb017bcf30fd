#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/world_ids.h"

namespace fern {

struct JobsLogSaveData;

// The progress of one open job. The Job being played shares it with the log.
struct JobInfo {
  static constexpr int NOT_WON = -1;

  explicit JobInfo(JobId id) : jobId(id) {}

  JobId jobId;
  int maxScore = 0;                // The best win at the top difficulty.
  int maxUnlockedLevel = NOT_WON;  // The highest difficulty won.
};

struct JobsLog {
  JobsLog() = default;
  // Throws DamagedRecord.
  explicit JobsLog(const JobsLogSaveData& jlsd);

  // Null when the job is not open.
  std::shared_ptr<JobInfo> Find(JobId jobId) const;
  bool IsWon(JobId jobId) const;
  // JobInfo::NOT_WON also for a job that is not open.
  int HighestLevelWon(JobId jobId) const;
  // Each win earns the next difficulty.
  int HardestLevelOpen(JobId jobId) const;
  // Gives the job an entry unless it has one, and tells whether it did. The caller saves.
  bool Open(JobId jobId);
  // The number of the mission's furthest job that has been won; 1 when none has.
  int LastJobCompleted(MissionId missionId) const;

  JobId lastJobId = JobId::Forest_10;
  std::vector<std::shared_ptr<JobInfo>> activeJobs;  // In the order in which they were opened.
  std::vector<MissionId> activeMissions;
};

// Where to find things: how many open jobs of each region yield them. Builds every job, so it is not for each frame.
namespace JobsLogManager {

std::map<RegionId, int> GetJobsWithItemPerRegion(ItemId itemId);
std::map<RegionId, int> GetJobsWithSpeciesTokenPerRegion(CreatureFamily species);

}  // namespace JobsLogManager
}  // namespace fern
