// Loading and saving the six files, as game_control.h declares.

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

// Damaged files that could not be moved aside. Someone may yet rescue them, so they are not written.
std::set<std::string> stuckFiles;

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

// Null when the file is missing or damaged.
template <typename Record>
std::unique_ptr<Record> Load(const SaveFile& file, Record (*parse)(std::string_view)) {
  const std::string path = Files().PathOf(file.name);
  if (!file.loading.empty()) Log("Loading " + file.loading + ": " + path);
  stuckFiles.erase(file.name);
  if (Files().Exists(file.name)) {
    try {
      const std::optional<std::string> text = Files().Read(file.name);
      RefuseUnless(text.has_value(), "cannot be read");
      auto record = std::make_unique<Record>(parse(*text));
      if (!file.loaded.empty()) Log("Loaded " + file.loaded + ": " + path);
      return record;
    } catch (const DamagedRecord& fault) {
      Log("Error FromJson " + file.missing + " " + fault.what());
      MoveAside(file.name);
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

void Write(const SaveFile& file, const std::string& text) {
  if (stuckFiles.contains(file.name) || !Files().Write(file.name, text + "\n")) {
    Log("Could not save " + Files().PathOf(file.name));
  }
}

void WriteProgress(const SaveFile& file, const std::string& text) {
  Write(file, text);
  settings->localSaveTime = Now();
  SaveSettings();
}

}  // namespace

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
  SavePlayer();
}

void LoadJobsLog() { jobsLog = LoadOrNew(JOBS_LOG_FILE, ReadRecord<JobsLog, JobsLogSaveData>); }

void LoadChallenges() { challengesLog = LoadOrNew(CHALLENGES_FILE, FromChallengesText); }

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
