#include "catalogue/levels/job_factory.h"

#include "catalogue/levels/level.h"
#include "core/lists.h"
#include "meta/missions.h"

namespace fern::JobFactory {
namespace {

using namespace levels;

constexpr const Definitions* REGIONS[] = {&FOREST_LEVELS, &ARID_LEVELS, &JUNGLE_LEVELS, &SWAMP_LEVELS,
                                          &COLD_LEVELS,   &POLE_LEVELS, &DESERT_LEVELS};

// An id ends in ten times the number of its level.
constexpr int ID_STEP = 10;

const Definition* FindDefinition(JobId id) {
  for (const Definitions* region : REGIONS) {
    if (const Definition* found = FindIf(*region, [id](const Definition& entry) { return entry.id == id; })) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Job> GetJob(JobId id, int level) {
  auto job = std::make_shared<Job>(id, level);
  const Mission mission = MissionFactory::GetMission(job->missionId);
  job->strImgTop = mission.strImgTop;
  job->strImgBackground = mission.strImgBackground;
  job->strImgBottom = mission.strImgBottom;
  job->colorSq1 = mission.colorSq1;
  job->colorSq2 = mission.colorSq2;

  if (const Definition* definition = FindDefinition(id)) {
    job->number = GetJobIdNumber(id) / ID_STEP;
    Level builder(*job);
    definition->build(builder, level);
  }
  return job;
}

std::shared_ptr<Job> GetNextJob(const Job& job) {
  const JobId next = MissionFactory::JobAfter(job.id);
  return next == JobId::none ? nullptr : GetJob(next, job.level);
}

std::vector<JobId> DefinedJobs() {
  std::vector<JobId> ids;
  for (const Definitions* region : REGIONS) {
    for (const Definition& definition : *region) ids.push_back(definition.id);
  }
  return ids;
}

MissionId GetMissionId(JobId id) {
  const std::string name = NameOf(id);
  return ParseEnum<MissionId>(name.substr(0, name.rfind('_')));
}

Mission GetMission(JobId id) { return MissionFactory::GetMission(GetMissionId(id)); }

TaskType GetJobType(const Job& job) {
  TaskType type = TaskType::None;
  for (const auto& task : job.tasks) {
    if (task->type == TaskType::CollectExactly) type = task->subType;
    if (task->type == TaskType::Fight) type = TaskType::Fight;
  }
  return type;
}

int GetJobIdNumber(JobId id) {
  const std::string name = NameOf(id);
  const size_t underscore = name.rfind('_');
  return underscore == std::string::npos || underscore == 0 ? -1 : std::stoi(name.substr(underscore + 1));
}

}  // namespace fern::JobFactory
