// Loading and saving the six files, as game_control.h declares.

#include <algorithm>
#include <map>
#include <set>

#include "core/log.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/saves/challenges_text.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"
#include "meta/settings.h"

namespace fern::GameControl {
namespace {

struct SaveFile {
  std::string name;
  // How the log speaks of it. It is silent about a step that has no words.
  std::string loading;
  std::string loaded;
  std::string missing;
};

const SaveFile SETTINGS_FILE = {"kts.sav", "settings", "settings", "settings"};
const SaveFile DEN_FILE = {"ktc.sav", "creatures", "creatures", "creatures file"};
const SaveFile INVENTORY_FILE = {"kti.sav", "inventory", "inventory", "inventory"};
const SaveFile PLAYER_FILE = {"ktp.sav", "", "", "player"};
const SaveFile JOBS_LOG_FILE = {"ktj.sav", "jobs log", "jobs log", "jobs log"};
const SaveFile CHALLENGES_FILE = {"kth.sav", "challengesLog", "challenges", "challengesLog"};

const SaveFile* const ALL_FILES[] = {&SETTINGS_FILE, &DEN_FILE,      &INVENTORY_FILE,
                                     &PLAYER_FILE,   &JOBS_LOG_FILE, &CHALLENGES_FILE};

// Files that several saves change together are first written beside the old ones under this ending. Once all of them
// are there, the commit record says so, and only then do they take the old ones' places. A start that finds the record
// finishes the renames; one that does not drops what was written beside.
const std::string NEXT = ".next";
const std::string COMMIT_RECORD = "kt_commit";

// Files that could not be read, or damaged ones that could not be moved aside. Someone may yet rescue them, so they are
// not written for the rest of the run.
std::set<std::string> stuckFiles;

// The save texts that have not reached their files yet, by file. A save that fails stays here, and goes with the next,
// so the files only ever hold the whole of what was saved up to some moment.
std::map<std::string, std::string> unsaved;
int togetherDepth = 0;
bool failing = false;

void SaveFailedNow() {
  if (failing) return;
  failing = true;
  SaveFailed.Raise();
}

void MoveAside(const std::string& name) {
  std::string aside = name + ".damaged";
  for (int n = 2; Files().Exists(aside); ++n) aside = name + ".damaged-" + std::to_string(n);
  if (Files().Rename(name, aside)) {
    Log("Kept the damaged file as " + Files().PathOf(aside));
  } else {
    Log("Could not move the damaged file aside: " + Files().PathOf(name));
    stuckFiles.insert(name);
  }
}

// Null when the file is missing, damaged or cannot be read.
template <typename Record>
std::unique_ptr<Record> Load(const SaveFile& file, Record (*parse)(std::string_view)) {
  const std::string path = Files().PathOf(file.name);
  if (!file.loading.empty()) Log("Loading " + file.loading + ": " + path);
  stuckFiles.erase(file.name);
  unsaved.erase(file.name);
  if (Files().Exists(file.name)) {
    const std::optional<std::string> text = Files().Read(file.name);
    if (!text) {
      // Nothing is known to be wrong with it, only with the right to read it.
      Log("Could not read " + path + "; it is left as it is");
      stuckFiles.insert(file.name);
      SaveFailedNow();
    } else {
      try {
        auto record = std::make_unique<Record>(parse(*text));
        if (!file.loaded.empty()) Log("Loaded " + file.loaded + ": " + path);
        return record;
      } catch (const DamagedRecord& fault) {
        Log("Error FromJson " + file.missing + " " + fault.what());
        MoveAside(file.name);
      }
    }
  }
  Log("File doesn't exist! creating new " + file.missing);
  return nullptr;
}

template <typename Record>
std::unique_ptr<Record> LoadOrNew(const SaveFile& file, Record (*parse)(std::string_view)) {
  std::unique_ptr<Record> record = Load(file, parse);
  return record ? std::move(record) : std::make_unique<Record>();
}

void DropNextFiles() {
  for (const auto& [name, text] : unsaved) Files().Remove(name + NEXT);
}

bool CommitTogether() {
  FileStore& files = Files();
  // A record left by a commit that could not finish would vouch for the files written below.
  if (files.Exists(COMMIT_RECORD) && !files.Remove(COMMIT_RECORD)) return false;
  std::string names;
  for (const auto& [name, text] : unsaved) {
    if (!files.Write(name + NEXT, text)) {
      DropNextFiles();
      return false;
    }
    names += name + "\n";
  }
  if (!files.Write(COMMIT_RECORD, names)) {
    DropNextFiles();
    return false;
  }
  bool renamed = true;
  for (const auto& [name, text] : unsaved) renamed = files.Rename(name + NEXT, name) && renamed;
  // Otherwise the record stays, and the next start finishes the renames.
  return renamed && files.Remove(COMMIT_RECORD);
}

void Commit() {
  if (togetherDepth > 0 || unsaved.empty()) return;
  const bool stuck = std::ranges::any_of(unsaved, [](const auto& file) { return stuckFiles.contains(file.first); });
  const bool saved = !stuck && (unsaved.size() == 1 ? Files().Write(unsaved.begin()->first, unsaved.begin()->second)
                                                    : CommitTogether());
  if (!saved) {
    for (const auto& [name, text] : unsaved) Log("Could not save " + Files().PathOf(name));
    return SaveFailedNow();
  }
  unsaved.clear();
  failing = false;
}

void Write(const SaveFile& file, const std::string& text) {
  unsaved[file.name] = text + "\n";
  Commit();
}

void WriteProgress(const SaveFile& file, const std::string& text) {
  // The stamp goes with the record, so that it never looks older than the progress that it dates.
  const SaveTogether together;
  Write(file, text);
  // Never dated before the cloud copy that it follows, or a clock set back would make that copy look newer, and the
  // next sign-in would take it over this save.
  settings->localSaveTime = std::max(Now(), settings->lastCloudSaveTime + Duration{1});
  SaveSettings();
}

}  // namespace

Notification SaveFailed;

SaveTogether::SaveTogether() { ++togetherDepth; }

SaveTogether::~SaveTogether() {
  --togetherDepth;
  Commit();
}

bool SavesFailing() { return failing; }

void FinishInterruptedSave() {
  stuckFiles.clear();
  unsaved.clear();
  togetherDepth = 0;
  failing = false;
  FileStore& files = Files();
  const bool committed = files.Exists(COMMIT_RECORD);
  for (const SaveFile* file : ALL_FILES) {
    const std::string next = file->name + NEXT;
    if (!files.Exists(next)) continue;
    if (committed ? files.Rename(next, file->name) : files.Remove(next)) continue;
    Log("Could not " + std::string(committed ? "finish saving " : "remove ") + files.PathOf(next));
  }
  if (committed && !files.Remove(COMMIT_RECORD)) Log("Could not remove " + files.PathOf(COMMIT_RECORD));
}

void LoadSettings() { settings = LoadOrNew(SETTINGS_FILE, ReadRecord<Settings, SettingsSaveData>); }

void LoadInventory() { inventory = LoadOrNew(INVENTORY_FILE, ReadRecord<Inventory, InventorySaveData>); }

void LoadCreatures() {
  den = Load(DEN_FILE, ReadRecord<Den, DenSaveData>);
  if (den) return;
  den = std::make_unique<Den>();
  SaveDen();
}

void LoadPlayer() {
  player = LoadOrNew(PLAYER_FILE, ReadRecord<Player, PlayerSaveData>);
  player->lastLoginTime = Now();
  // A login is no progress, so the stamp is left alone: it dates the records, and by it a newer cloud copy is known.
  const SaveTogether together;
  Write(PLAYER_FILE, GetPlayerJson());
  SaveSettings();
}

void LoadJobsLog() { jobsLog = LoadOrNew(JOBS_LOG_FILE, ReadRecord<JobsLog, JobsLogSaveData>); }

void LoadChallenges() {
  challengesLog = LoadOrNew(CHALLENGES_FILE, FromChallengesText);
  // Saved before the clock went back. Kept at once, or each start would put the ends a whole period off anew.
  if (challengesLog->BeginNoLaterThanNow()) SaveChallenges();
}

void LoadLocalData() {
  // The inventory comes first: a new den puts the hero's clothes in it.
  LoadInventory();
  LoadCreatures();
  LoadPlayer();
  LoadJobsLog();
}

void SaveSettings() { Write(SETTINGS_FILE, GetSettingsJson()); }
void SavePlayer() { WriteProgress(PLAYER_FILE, GetPlayerJson()); }
void SaveDen() { WriteProgress(DEN_FILE, GetDenJson()); }
void SaveInventory() { WriteProgress(INVENTORY_FILE, GetInventoryJson()); }
void SaveJobsLog() { WriteProgress(JOBS_LOG_FILE, GetJobsLogJson()); }
void SaveChallenges() { Write(CHALLENGES_FILE, ToChallengesText(*challengesLog)); }

std::string GetSettingsJson() { return ToSaveText(SettingsSaveData(*settings)); }
std::string GetPlayerJson() { return ToSaveText(PlayerSaveData(*player)); }
std::string GetDenJson() { return ToSaveText(DenSaveData(*den)); }
std::string GetInventoryJson() { return ToSaveText(InventorySaveData(*inventory)); }
std::string GetJobsLogJson() { return ToSaveText(JobsLogSaveData(*jobsLog)); }

}  // namespace fern::GameControl
