#include "meta/game_control.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/team.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "core/log.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/regions.h"
#include "meta/settings.h"
#include "meta/shop.h"

namespace fern::GameControl {

std::unique_ptr<Settings> settings;
std::unique_ptr<Player> player;
std::unique_ptr<Inventory> inventory;
std::unique_ptr<Den> den;
std::unique_ptr<JobsLog> jobsLog;
std::unique_ptr<ChallengesLog> challengesLog;
std::unique_ptr<Shop> shop;

std::shared_ptr<Job> activeJob;
MissionId activeMissionId = MissionId::forest;
std::vector<RegionId> activeRegions;
InteractionId activeInteractionId = InteractionId::none;
std::shared_ptr<Match3Sim> game;
std::shared_ptr<Team> team;
std::vector<ItemId> pathFilter;
Instant lastHomeMusicStart = FIRST_INSTANT;
bool pruebas = false;

const std::map<ColorId, Color> colorDictionary = {
    {ColorId::Blue, {12, 101, 193}},    {ColorId::Cyan, {6, 182, 184}},    {ColorId::Green, {9, 135, 18}},
    {ColorId::Magenta, {249, 88, 156}}, {ColorId::Orange, {227, 138, 53}}, {ColorId::Red, {148, 20, 41}},
    {ColorId::Violet, {140, 40, 231}},  {ColorId::Yellow, {241, 207, 35}},
};

Random rand;
Random* decoration = &rand;

Notification CoinsChange;
Notification GemsChange;
Notification MaxEnergyChange;

namespace {

Surroundings outside;
OnlineServices offline;
// The latest reading of the clock since the start, by which a clock set back is noticed.
Instant lastSeen = FIRST_INSTANT;

void ForgetRun() {
  game.reset();
  activeJob.reset();
  team.reset();
  activeRegions.clear();
  activeInteractionId = InteractionId::none;
  pathFilter.clear();
  lastHomeMusicStart = FIRST_INSTANT;
  pruebas = false;

  player.reset();
  inventory.reset();
  den.reset();
  jobsLog.reset();
  challengesLog.reset();
}

// How the device's language writes a short figure: the marks between its digits and the letters of its scale.
struct ShortFigureMarks {
  const char* group;
  const char* decimal;
  const char* thousands;
  const char* millions;
};

// Russian groups its digits with a space that keeps them on one line, and writes the scale in its own letters.
constexpr ShortFigureMarks SHORT_FIGURE_MARKS[Settings::LANGUAGES] = {
    {",", ".", "K", "M"}, {".", ",", "K", "M"}, {"\u00A0", ",", "\u041A", "\u041C"}};

// The figure in `unit`s with two decimals. The whole part has four digits at most.
std::string InUnitsOf(int unit, int figure, const ShortFigureMarks& marks) {
  const int whole = figure / unit;
  const int hundredths = figure % unit / (unit / 100);
  const std::string digits =
      whole < 1000 ? std::to_string(whole) : fmt::format("{}{}{:03}", whole / 1000, marks.group, whole % 1000);
  return fmt::format("{}{}{:02}", digits, marks.decimal, hundredths);
}

}  // namespace

void Start(const Surroundings& surroundings) {
  ForgetRun();
  outside = surroundings;
  lastSeen = FIRST_INSTANT;
  rand = Random(surroundings.seed);
  decoration = &rand;
  shop = std::make_unique<Shop>();
  FinishInterruptedSave();
  LoadSettings();
}

void LoadGame() {
  LoadLocalData();
  activeRegions.clear();
  UnlockRegion(RegionId::forest);
  for (const RegionId region : {RegionId::cold, RegionId::arid, RegionId::jungle, RegionId::swamp}) AddRegion(region);
  LoadChallenges();
  TakeUpTeam();
  if (NeedsWelcome()) activeInteractionId = InteractionId::Welcome_PrePack;
}

// Every reading of the clock passes here, those of the views included, so a clock set back is caught before anything
// can count from it. Telling it costs one comparison.
Instant Now() {
  const Instant now = outside.clock->Now();
  const bool setBack = now < lastSeen;
  if (setBack) Log("The clock went back from " + ToIso8601(lastSeen) + " to " + ToIso8601(now));
  // Before the records are brought back, whose saves read the clock again.
  lastSeen = now;
  if (setBack) KeepRecordsWithinNow();
  return now;
}
LocalTime LocalNow() { return Zone().ToLocal(Now()); }
const TimeZone& Zone() { return *outside.zone; }
FileStore& Files() { return *outside.files; }
int DeviceLanguage() { return outside.deviceLanguage; }
OnlineServices& Online() { return outside.online ? *outside.online : offline; }

void SetActiveJob(JobId jobId) {
  activeJob = JobFactory::GetJob(jobId, jobsLog->HardestLevelOpen(jobId));
  activeMissionId = JobFactory::GetMissionId(jobId);
  jobsLog->lastJobId = jobId;
  SaveJobsLog();
}

std::shared_ptr<Job> SetActiveJobLevel(int level) {
  if (activeJob) activeJob = JobFactory::GetJob(activeJob->id, level);
  return activeJob;
}

std::shared_ptr<Job> ResetActiveJob() { return activeJob ? SetActiveJobLevel(activeJob->level) : nullptr; }

void AddRegion(RegionId regionId) { activeRegions.push_back(regionId); }

void UnlockRegion(RegionId regionId) {
  AddRegion(regionId);
  MissionFactory::UnlockMission(RegionFactory::GetRegion(regionId).missionsIds.at(0));
}

void TakeUpTeam() { team = std::make_shared<Team>(den->GetLastActiveTeam()); }

bool NeedsWelcome() { return Count(den->creatures) <= 1; }

void ToggleSound() {
  settings->sound = !settings->sound;
  SaveSettings();
}

void UpdateTopBar() {
  CoinsChange.Raise();
  GemsChange.Raise();
  MaxEnergyChange.Raise();
}

void UpdateCoins() { CoinsChange.Raise(); }

std::string ShortString(int figure) {
  if (figure < 100'000) return std::to_string(figure);
  const ShortFigureMarks& marks = SHORT_FIGURE_MARKS[DeviceLanguage()];
  return figure < 1'000'000 ? InUnitsOf(1'000, figure, marks) + marks.thousands
                            : InUnitsOf(1'000'000, figure, marks) + marks.millions;
}

std::string ShortStringCoins() { return ShortString(player->GetCoins()); }

}  // namespace fern::GameControl
