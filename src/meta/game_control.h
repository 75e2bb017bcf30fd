#pragma once

#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/file_store.h"
#include "core/item_id.h"
#include "core/random.h"
#include "core/world_ids.h"

namespace fern {

struct ChallengesLog;
struct Den;
struct Inventory;
struct Job;
struct JobsLog;
class Match3Sim;
struct Player;
struct Settings;
struct Team;

// The one home of the model's global state.
namespace GameControl {

// What the model is handed from outside. All of it must outlive the run.
struct Surroundings {
  Clock* clock = nullptr;
  TimeZone* zone = nullptr;
  FileStore* files = nullptr;
  uint64_t seed = 0;
  int deviceLanguage = 0;  // 0 English, 1 Spanish, 2 Russian.
};

// Forgets everything and starts afresh, with the settings loaded and the shop built.
void Start(const Surroundings& surroundings);
// Loads the player's records, opens the first regions and takes up the team.
void LoadGame();

// The live records. A cloud copy replaces them, so keep no pointer to one.
extern std::unique_ptr<Settings> settings;
extern std::unique_ptr<Player> player;
extern std::unique_ptr<Inventory> inventory;
extern std::unique_ptr<Den> den;
extern std::unique_ptr<JobsLog> jobsLog;
extern std::unique_ptr<ChallengesLog> challengesLog;

extern std::shared_ptr<Job> activeJob;
extern MissionId activeMissionId;
extern std::shared_ptr<Match3Sim> game;
extern std::shared_ptr<Team> team;

extern Random rand;
// A second handle on `rand`, for draws that only decorate. A test can point it elsewhere.
extern Random* decoration;
inline int GetRandom(int n) { return rand.Next(n); }

Instant Now();
LocalTime LocalNow();

void SetActiveJob(JobId jobId);
std::shared_ptr<Job> SetActiveJobLevel(int level);
std::shared_ptr<Job> ResetActiveJob();

void SaveSettings();
void SavePlayer();
void SaveDen();
void SaveInventory();
void SaveJobsLog();
void SaveChallenges();

void UpdateTopBar();
// Asks for an upload of the cloud copy, which happens only while the player is signed in.
void SaveToCloud();

}  // namespace GameControl
}  // namespace fern
