/*
 * Holds the fixed table of missions and answers questions about it: which jobs a mission has,
 * which job follows another, and which mission lists a job. The order of a mission's job list
 * carries meaning: UnlockMission opens the first job, JobAfter steps along the list, and CanUnlock
 * looks at the last. The player's progress is not kept here but in GameControl::jobsLog, which
 * UnlockMission changes and then saves.
 */
#include "meta/missions.h"

#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"

namespace fern {
namespace {

// The ids of a mission's jobs are its name with 10, 20, 30 and so on.
std::vector<JobId> FirstJobs(MissionId id, int count) {
  // A count of 40 gives the numbers 10 to 400. Each name built here has to exist in JobId, so
  // raising a mission's count needs new members there first.
  std::vector<JobId> jobs;
  for (int n = 1; n <= count; ++n) jobs.push_back(ParseEnum<JobId>(NameOf(id) + "_" + std::to_string(10 * n)));
  return jobs;
}

// Built on the first call and kept until the program ends, so pointers into it stay valid. The
// position of a mission here sets the order of AllJobs.
const std::vector<Mission>& Missions() {
  using enum RegionId;
  // clang-format off
  static const std::vector<Mission> missions = {
      {.id = MissionId::forest, .jobsIds = FirstJobs(MissionId::forest, 40), .unlocksMissions = {MissionId::arid},
       .handicap = {{none, -5}, {jungle, -10}, {swamp, -10}, {arid, -10}, {forest, 0}, {cold, -10}, {desert, -25},
                    {pole, -50}},
       .strImgTop = "backgrounds/forest/forest.1", .strImgBackground = "forest.1.back",
       .strImgBottom = "forest.1.bottom", .colorSq1 = {38, 88, 38}, .colorSq2 = {130, 141, 99},
       .strSound = "sounds/water.stream"},

      {.id = MissionId::arid, .jobsIds = FirstJobs(MissionId::arid, 40), .unlocksMissions = {MissionId::jungle},
       .handicap = {{none, -15}, {jungle, -25}, {swamp, -25}, {arid, 0}, {forest, -20}, {cold, -30}, {desert, -5},
                    {pole, -50}},
       .strImgTop = "backgrounds/savanna/savanna.1", .strImgBackground = "savanna.1.back",
       .strImgBottom = "savanna.1.bottom", .colorSq1 = {214, 186, 116}, .colorSq2 = {182, 151, 85}},

      {.id = MissionId::cold, .jobsIds = FirstJobs(MissionId::cold, 40),
       .handicap = {{none, -15}, {jungle, -20}, {swamp, -20}, {arid, -35}, {forest, -10}, {cold, 0}, {desert, -50},
                    {pole, -10}},
       .strImgTop = "backgrounds/snowy/snowy.1", .strImgBackground = "taiga.1.back",
       .strImgBottom = "taiga.1.bottom", .colorSq1 = {241, 255, 255}, .colorSq2 = {188, 222, 225}},

      {.id = MissionId::swamp, .jobsIds = FirstJobs(MissionId::swamp, 40), .unlocksMissions = {MissionId::cold},
       .handicap = {{none, -15}, {jungle, -10}, {swamp, 0}, {arid, -25}, {forest, -15}, {cold, -25}, {desert, -50},
                    {pole, -50}},
       .strImgTop = "backgrounds/swamp/swamp.1", .strImgBackground = "swamp.1.back",
       .strImgBottom = "swamp.1.bottom", .colorSq1 = {78, 69, 134}, .colorSq2 = {128, 93, 146}},

      {.id = MissionId::jungle, .jobsIds = FirstJobs(MissionId::jungle, 40), .unlocksMissions = {MissionId::swamp},
       .handicap = {{none, -15}, {jungle, 0}, {swamp, -10}, {arid, -25}, {forest, -15}, {cold, -25}, {desert, -50},
                    {pole, -50}},
       .strImgTop = "backgrounds/jungle/jungle.1", .strImgBackground = "jungle.1.back",
       .strImgBottom = "jungle.1.bottom", .colorSq1 = {63, 99, 71}, .colorSq2 = {130, 141, 99},
       .strSound = "sounds/water.stream"},

      {.id = MissionId::pole, .jobsIds = FirstJobs(MissionId::pole, 40),
       .handicap = {{none, -20}, {jungle, -35}, {swamp, -25}, {arid, -50}, {cold, -10}, {desert, -75}, {pole, 0}},
       .strImgTop = "backgrounds/pole/pole.1", .strImgBackground = "pole.1.back",
       .strImgBottom = "pole.1.bottom", .colorSq1 = {241, 255, 255}, .colorSq2 = {188, 222, 225}},

      {.id = MissionId::desert, .jobsIds = FirstJobs(MissionId::desert, 10),
       .handicap = {{none, -25}, {jungle, -35}, {swamp, -40}, {arid, -10}, {cold, -50}, {desert, 0}, {pole, -75}},
       .strImgTop = "backgrounds/desert/desert.1", .strImgBackground = "sand.1.back",
       .colorSq1 = {214, 186, 116}, .colorSq2 = {182, 151, 85}},
  };
  // clang-format on
  return missions;
}

// Points into the static table, or is null for an id without an entry, such as MissionId::sea. The
// functions below take null to mean that the mission has no levels.
const Mission* FindMission(MissionId id) {
  return FindIf(Missions(), [id](const Mission& mission) { return mission.id == id; });
}

}  // namespace

// A habitat missing from the map costs nothing. In the arid mission a forest creature gets -20 and
// an arid one 0.
int Mission::HandicapOf(RegionId habitat) const {
  const auto found = handicap.find(habitat);
  return found == handicap.end() ? 0 : found->second;
}

namespace MissionFactory {

// Hands out a copy, so changing it leaves the table alone. For an id without an entry the job list
// is empty, which JobAfter relies on.
Mission GetMission(MissionId id) {
  const Mission* mission = FindMission(id);
  return mission ? *mission : Mission{.id = id};
}

// A mission is named after its region.
RegionId GetRegionId(MissionId mId) { return FindMission(mId) ? ParseEnum<RegionId>(NameOf(mId)) : RegionId::none; }

// Six missions of 40 jobs and one of 10 make 250 ids, beginning with those of forest.
std::vector<JobId> AllJobs() {
  std::vector<JobId> jobs;
  for (const Mission& mission : Missions()) jobs.insert(jobs.end(), mission.jobsIds.begin(), mission.jobsIds.end());
  return jobs;
}

// Searches the job lists themselves and does not take the job's name apart, so a well-formed id
// beyond a mission's count still gives none.
MissionId MissionListing(JobId jobId) {
  const Mission* mission = FindIf(Missions(), [jobId](const Mission& m) { return Contains(m.jobsIds, jobId); });
  return mission ? mission->id : MissionId::none;
}

JobId JobAfter(JobId jobId) {
  const std::vector<JobId> jobs = GetMission(MissionListing(jobId)).jobsIds;
  const auto job = std::find(jobs.begin(), jobs.end(), jobId);
  // The distance to the end is 0 for a job that was not found and 1 for the last one, and neither
  // has a successor. The 39th of 40 jobs has distance 2, so job[1] is the 40th.
  return jobs.end() - job > 1 ? job[1] : JobId::none;
}

// Without a log no mission counts as active.
bool IsActive(MissionId missionId) {
  return GameControl::jobsLog && Contains(GameControl::jobsLog->activeMissions, missionId);
}

bool CanUnlock(MissionId missionId) {
  const Mission* mission = FindMission(missionId);
  // Taking the last job needs a list that is not empty, which holds because every entry in the
  // table has at least 10 jobs.
  return mission && GameControl::jobsLog->IsWon(mission->jobsIds.back());
}

// Does not ask CanUnlock; that is left to the caller. A mission that is already active returns
// early, so a repeated call neither lists it twice nor saves again.
void UnlockMission(MissionId missionId) {
  const Mission* mission = FindMission(missionId);
  if (!mission || !GameControl::jobsLog || IsActive(missionId)) return;
  GameControl::jobsLog->activeMissions.push_back(missionId);
  GameControl::jobsLog->Open(mission->jobsIds.front());
  // Both changes to the log come before this one save, so the record never holds the mission
  // without its first job. The upload follows the save.
  GameControl::SaveJobsLog();
  GameControl::SaveToCloud();
}

}  // namespace MissionFactory
}  // namespace fern
