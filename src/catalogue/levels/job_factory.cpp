/*
 * Builds a job from its id: pictures and colours come from the mission, then the definition found
 * in the region tables fills in the board and the tasks. Both the search for a definition and the
 * list of defined ids go through Regions, which throws while an id is repeated. The name of an id
 * carries meaning: the part before its last underscore gives the mission, and the number after it
 * gives the level.
 */
#include "catalogue/levels/job_factory.h"

#include <stdexcept>

#include "catalogue/levels/level.h"
#include "core/lists.h"
#include "meta/missions.h"

namespace fern::JobFactory {
namespace {

using namespace levels;

const RegionFile REGIONS[] = {
    {"src/catalogue/levels/forest_levels.cpp", FOREST_LEVELS}, {"src/catalogue/levels/arid_levels.cpp", ARID_LEVELS},
    {"src/catalogue/levels/jungle_levels.cpp", JUNGLE_LEVELS}, {"src/catalogue/levels/swamp_levels.cpp", SWAMP_LEVELS},
    {"src/catalogue/levels/cold_levels.cpp", COLD_LEVELS},     {"src/catalogue/levels/pole_levels.cpp", POLE_LEVELS},
    {"src/catalogue/levels/desert_levels.cpp", DESERT_LEVELS}};

// An id defined twice leaves the level that it was copied for without a definition: nothing is built until it is
// mended, so the slip is named where it is made and not later as a level with no task.
std::span<const RegionFile> Regions() {
  // Worked out at the first call and not at start-up, when the tables of other files may not be
  // filled yet. The text is kept, so later calls throw again without a new search.
  static const std::string repeated = RepeatedIds(REGIONS);
  if (!repeated.empty()) throw std::logic_error(repeated);
  return REGIONS;
}

// An id ends in ten times the number of its level.
constexpr int ID_STEP = 10;

const Definition* FindDefinition(JobId id) {
  for (const RegionFile& region : Regions()) {
    if (const Definition* found =
            FindIf(region.definitions, [id](const Definition& entry) { return entry.id == id; })) {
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
    // For Forest_420 this is 420 / 10 = 42. The number and the pictures are set before build runs,
    // so that Number and Picture can replace them.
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
  for (const RegionFile& region : Regions()) {
    for (const Definition& definition : region.definitions) ids.push_back(definition.id);
  }
  return ids;
}

MissionId GetMissionId(JobId id) {
  const std::string name = NameOf(id);
  // Without an underscore rfind gives npos, and substr then keeps the whole name.
  return ParseEnum<MissionId>(name.substr(0, name.rfind('_')));
}

Mission GetMission(JobId id) { return MissionFactory::GetMission(GetMissionId(id)); }

TaskType GetJobType(const Job& job) {
  TaskType type = TaskType::None;
  for (const auto& task : job.tasks) {
    // The loop doesn't stop at a match, so of several collecting or fighting tasks the last one
    // decides.
    if (task->type == TaskType::CollectExactly) type = task->subType;
    if (task->type == TaskType::Fight) type = TaskType::Fight;
  }
  return type;
}

int GetJobIdNumber(JobId id) {
  const std::string name = NameOf(id);
  const size_t underscore = name.rfind('_');
  // Letters after the underscore make std::stoi throw std::invalid_argument; they don't give -1.
  return underscore == std::string::npos || underscore == 0 ? -1 : std::stoi(name.substr(underscore + 1));
}

}  // namespace fern::JobFactory
