#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/board_ids.h"
#include "core/clock.h"
#include "core/color.h"
#include "core/file_store.h"
#include "core/item_id.h"
#include "core/random.h"
#include "core/world_ids.h"
#include "meta/interaction_id.h"
#include "meta/min_date.h"
#include "meta/notification.h"
#include "meta/online_services.h"

namespace fern {

struct ChallengesLog;
class Den;
struct Inventory;
struct Job;
struct JobsLog;
class Match3Sim;
class Player;
struct Settings;
struct Shop;
struct Team;

// The one home of the model's global state.
namespace GameControl {

inline constexpr const char* version = "1.0.23";

// What the model is handed from outside. All of it must outlive the run.
struct Surroundings {
  Clock* clock = nullptr;
  TimeZone* zone = nullptr;
  FileStore* files = nullptr;
  uint64_t seed = 0;
  int deviceLanguage = 0;            // 0 English, 1 Spanish, 2 Russian.
  OnlineServices* online = nullptr;  // Without any, the player is signed out.
};

// Why the game does not start: a save file is there, or may be, and cannot be read, or it is damaged and cannot be
// moved aside; or the last run left a save unfinished whose record or files cannot be read. Playing on a fresh record
// in its place would show it, upload it or save it as the player's progress. Nothing has been written. The message
// names the file and says what the player can do.
struct UnreadableProgress : std::runtime_error {
  static UnreadableProgress Unreadable(const std::string& path, const std::string& error);
  // A file of the unfinished save: moving it away would finish that save in part, so the player is not told to.
  static UnreadableProgress Unfinished(const std::string& path, const std::string& error);
  static UnreadableProgress Unmovable(const std::string& path);

  std::string path;

 private:
  UnreadableProgress(std::string path, const std::string& message);
};

// Forgets everything and starts afresh, with the settings loaded and the shop built. Throws UnreadableProgress.
void Start(const Surroundings& surroundings);
// Loads the player's records, opens the first regions, takes up the team, and welcomes a new player. Throws
// UnreadableProgress.
void LoadGame();

// The live records. A cloud copy replaces them, so keep no pointer to one.
extern std::unique_ptr<Settings> settings;
extern std::unique_ptr<Player> player;
extern std::unique_ptr<Inventory> inventory;
extern std::unique_ptr<Den> den;
extern std::unique_ptr<JobsLog> jobsLog;
extern std::unique_ptr<ChallengesLog> challengesLog;
extern std::unique_ptr<Shop> shop;

extern std::shared_ptr<Job> activeJob;
extern MissionId activeMissionId;
extern std::vector<RegionId> activeRegions;
extern InteractionId activeInteractionId;  // The talk that is pending.
extern std::shared_ptr<Match3Sim> game;
extern std::shared_ptr<Team> team;
extern std::vector<ItemId> pathFilter;  // The items that the path screen points out.
extern Instant lastHomeMusicStart;
extern bool pruebas;  // The developer's switch: every mission and job counts as open.

// How the eight colours in play are shown.
extern const std::map<ColorId, Color> colorDictionary;

extern Random rand;
// A second handle on `rand`, for draws that only decorate. A test can point it elsewhere.
extern Random* decoration;
inline int GetRandom(int n) { return rand.Next(n); }

// Whenever the clock reads earlier than the last instant that it gave, the records are first brought back to the new
// reading (KeepRecordsWithinNow), so that nothing read at it can outlast its own length.
Instant Now();
LocalTime LocalNow();
const TimeZone& Zone();
FileStore& Files();
int DeviceLanguage();
OnlineServices& Online();
inline void SaveToCloud() { Online().SaveToCloud(); }

inline std::shared_ptr<Job> GetActiveJob() { return activeJob; }
// Builds the job one difficulty above the highest won, and saves it as the last one opened.
void SetActiveJob(JobId jobId);
// Both build the active job afresh and return it; null when there is none.
std::shared_ptr<Job> SetActiveJobLevel(int level);
std::shared_ptr<Job> ResetActiveJob();

void AddRegion(RegionId regionId);
// Also opens its first mission.
void UnlockRegion(RegionId regionId);

// Makes the den's forest team the team in use.
void TakeUpTeam();
// Whether the den still waits for its first pack.
bool NeedsWelcome();

// Each replaces its live record: by its file's, or by a new one when the file is missing or damaged. A damaged file is
// moved aside, never overwritten, and a record of the cloud copy's that starts afresh so is noted in the settings
// until the copy has been offered. A file that cannot be read is left as it is, and UnreadableProgress is thrown.
void LoadSettings();
void LoadInventory();
void LoadCreatures();
// Saves the player with the login time, and leaves the local save time as it was.
void LoadPlayer();
void LoadJobsLog();
void LoadChallenges();
void LoadLocalData();

// After the clock has been set back: brings every instant of the live records that lies after now back to it, as
// clock_set_back.h tells, and saves the records that changed. The loads and Now() call it.
void KeepRecordsWithinNow();

// Each replaces its file whole. A write that fails keeps the old file, and goes with the next save.
void SaveSettings();
void SavePlayer();
void SaveDen();
void SaveInventory();
void SaveJobsLog();
void SaveChallenges();

// The saves made while one of these lives reach their files together when the outermost one ends: after a kill or a
// failed write, all of them hold the new state or none does. An action that pays and receives opens one. When the
// outermost one ends by an exception, what was saved while it lived is dropped.
class SaveTogether {
 public:
  SaveTogether();
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;

 private:
  int exceptions_;
};

// Raised when a save fails after the last one that succeeded.
extern Notification SaveFailed;
// Since that moment, and until a save succeeds.
bool SavesFailing();
// Whether any save failed since Start, though a later one may have made up for it.
bool SaveFailedSinceStart();

// Raised when a file is found damaged: its bytes are kept beside it, and its record starts afresh.
extern Notification FileDamaged;
// Since the run started.
bool DamagedFilesFound();

// Completes a save of several files that a kill or a failure interrupted after it was committed, from its record, or
// drops one that a damaged file of it keeps from being finished whole; and forgets the last run's failures. Start does
// it before anything is loaded. What it cannot finish now is finished before the next save, and counts as a failed
// save. Throws UnreadableProgress when the commit holds a file that cannot be looked up or read.
void FinishInterruptedSave();

// The save texts of the live records.
std::string GetSettingsJson();
std::string GetPlayerJson();
std::string GetDenJson();
std::string GetInventoryJson();
std::string GetJobsLogJson();

void ToggleSound();

// The top bar listens to these. UpdateTopBar raises all three in this order, UpdateCoins the first.
extern Notification CoinsChange;
extern Notification GemsChange;
extern Notification MaxEnergyChange;
void UpdateTopBar();
void UpdateCoins();

// "99999", "123.45K" or "1.99M", cut rather than rounded, with the marks of the device's language.
std::string ShortString(int figure);
std::string ShortStringCoins();

}  // namespace GameControl
}  // namespace fern
