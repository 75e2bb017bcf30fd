#pragma once

#include <memory>
#include <vector>

#include "battle/job.h"

namespace fern {

struct Mission;

namespace JobFactory {

// Builds a job afresh at difficulty 0 to 2, drawing from the game's generator. An id without a definition gives a
// bare job with no board; one whose name starts with no region throws std::invalid_argument. While an id is defined
// twice, this and DefinedJobs throw std::logic_error, which names it and where each definition stands.
std::shared_ptr<Job> GetJob(JobId id, int level);

// The job after this one in its mission, at the same difficulty; null after the last.
std::shared_ptr<Job> GetNextJob(const Job& job);

// Every id that has a definition, region by region.
std::vector<JobId> DefinedJobs();

MissionId GetMissionId(JobId id);
Mission GetMission(JobId id);

// `Fight`, `Expand` or `None`, as told by the job's tasks.
TaskType GetJobType(const Job& job);

// The number that ends the id's name (420 for `Forest_420`), or -1.
int GetJobIdNumber(JobId id);

}  // namespace JobFactory
}  // namespace fern
