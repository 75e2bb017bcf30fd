#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/world_ids.h"

namespace fern {

// A chain of jobs, played one after the other.
struct Mission {
  // In percent, for a creature of that habitat: 0 at home, negative elsewhere.
  int HandicapOf(RegionId habitat) const;

  MissionId id = MissionId::none;
  std::vector<JobId> jobsIds;
  std::vector<MissionId> unlocksMissions;  // Opened by winning the last job.
  std::map<RegionId, int> handicap;
  std::string strImgTop;
  std::string strImgBackground;
  std::string strImgBottom;
  Color colorSq1 = {0, 0, 0, 0};
  Color colorSq2 = {0, 0, 0, 0};
  std::string strSound;
  bool completed = false;
};

namespace MissionFactory {

// A mission without levels has nothing but its id.
Mission GetMission(MissionId id);
RegionId GetRegionId(MissionId mId);

// The jobs of every mission, mission by mission.
std::vector<JobId> AllJobs();
// None for a job that lies on no path.
MissionId MissionListing(JobId jobId);
// The next job of the same mission, or none.
JobId JobAfter(JobId jobId);

bool IsActive(MissionId missionId);
// Whether the mission's last job has been won, so that it may open its successors.
bool CanUnlock(MissionId missionId);
// Opens a mission that is not open yet with its first job, saves and uploads.
void UnlockMission(MissionId missionId);

}  // namespace MissionFactory
}  // namespace fern
