// Loading and saving the six files, as game_control.h declares.

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/log.h"
#include "core/text.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/saves/challenges_text.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"
#include "meta/saves/save_journal.h"
#include "meta/settings.h"

namespace fern::GameControl {
namespace {

// Whether the text is a sound record of its file.
template <auto parse>
bool Parses(std::string_view text) {
  try {
    static_cast<void>(parse(text));
    return true;
  } catch (const DamagedRecord&) {
    return false;
  }
}

std::string GetChallengesText() { return ToChallengesText(*challengesLog); }

// The text of a live record, once it is loaded.
template <const auto& record, std::string (*text)()>
std::optional<std::string> LiveText() {
  return record ? std::optional(text()) : std::nullopt;
}

struct SaveFile {
  std::string name;
  // How the log speaks of it. It is silent about a step that has no words.
  std::string loading;
  std::string loaded;
  std::string missing;
  bool (*parses)(std::string_view);
  std::optional<std::string> (*liveText)();
  // Whether the cloud copy carries its record.
  bool inCloud = false;
};

const SaveFile SETTINGS_FILE = {"kts.sav",
                                "settings",
                                "settings",
                                "settings",
                                Parses<ReadRecord<Settings, SettingsSaveData>>,
                                LiveText<settings, GetSettingsJson>};
const SaveFile DEN_FILE = {"ktc.sav",
                           "creatures",
                           "creatures",
                           "creatures file",
                           Parses<ReadRecord<Den, DenSaveData>>,
                           LiveText<den, GetDenJson>,
                           true};
const SaveFile INVENTORY_FILE = {"kti.sav",
                                 "inventory",
                                 "inventory",
                                 "inventory",
                                 Parses<ReadRecord<Inventory, InventorySaveData>>,
                                 LiveText<inventory, GetInventoryJson>,
                                 true};
const SaveFile PLAYER_FILE = {
    "ktp.sav", "", "", "player", Parses<ReadRecord<Player, PlayerSaveData>>, LiveText<player, GetPlayerJson>, true};
const SaveFile JOBS_LOG_FILE = {"ktj.sav",
                                "jobs log",
                                "jobs log",
                                "jobs log",
                                Parses<ReadRecord<JobsLog, JobsLogSaveData>>,
                                LiveText<jobsLog, GetJobsLogJson>,
                                true};
const SaveFile CHALLENGES_FILE = {"kth.sav",
                                  "challengesLog",
                                  "challenges",
                                  "challengesLog",
                                  Parses<FromChallengesText>,
                                  LiveText<challengesLog, GetChallengesText>};

const SaveFile* const ALL_FILES[] = {&SETTINGS_FILE, &DEN_FILE,      &INVENTORY_FILE,
                                     &PLAYER_FILE,   &JOBS_LOG_FILE, &CHALLENGES_FILE};

// The one way to the files: it commits the saves of an action together, and finishes at the start what the last run
// committed. Made anew by each start.
std::optional<SaveJournal> journal;

// The saves of the action under way, by file, while a SaveTogether lives.
std::map<std::string, std::string> underWay;
int togetherDepth = 0;
bool failing = false;
bool failedSinceStart = false;
bool damagedFound = false;
// Files that the start found damaged and could not finish, which start afresh if none of theirs is left.
std::set<std::string> droppedAsDamaged;
// Files that this run has read or saved. One of them missing means that the folder has lost it since.
std::set<std::string> known;

void SaveFailedNow() {
  failedSinceStart = true;
  if (failing) return;
  failing = true;
  SaveFailed.Raise();
}

const SaveFile* FileNamed(std::string_view name) {
  const auto found = std::ranges::find(ALL_FILES, name, &SaveFile::name);
  return found == std::end(ALL_FILES) ? nullptr : *found;
}

// Whether a file that this run has read or saved is gone, as when the folder was deleted during play. A lookup that
// cannot tell is left to the commit, which fails on it.
bool FolderLostFiles() {
  return std::ranges::any_of(known, [](const std::string& name) { return Files().Look(name) == Presence::absent; });
}

// A folder that has lost files takes every record again with the next save, or those that do not change for a while
// (the challenges, the jobs log) would be missing from it until they do.
void TakeEveryRecord() {
  // What the texts save as they are made (the clock set back) joins this commit.
  ++togetherDepth;
  for (const SaveFile* file : ALL_FILES) {
    if (underWay.contains(file->name)) continue;
    if (const std::optional<std::string> text = file->liveText()) underWay[file->name] = *text + "\n";
  }
  --togetherDepth;
}

void Commit() {
  if (togetherDepth > 0) return;
  if (!underWay.empty() && FolderLostFiles()) {
    Log("Files are missing from " + Files().PathOf("") + "; every record is saved again");
    TakeEveryRecord();
  }
  const std::map<std::string, std::string> action = std::exchange(underWay, {});
  if (journal->Commit(action)) {
    failing = false;
    for (const auto& [name, text] : action) known.insert(name);
    return;
  }
  for (const auto& [name, text] : action) Log("Could not save " + Files().PathOf(name));
  SaveFailedNow();
}

// The cloud copy may hold the record that the damaged file did: it is offered before anything fresh replaces it.
void NoteStartedAfresh(const SaveFile& file) {
  if (!file.inCloud || settings->recordStartedAfresh) return;
  settings->recordStartedAfresh = true;
  SaveSettings();
}

void Write(const SaveFile& file, const std::string& text) {
  underWay[file.name] = text + "\n";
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

// For a file that nothing could be read of: throws UnreadableProgress unless it is known to be missing.
void StopUnlessMissing(const SaveFile& file) {
  if (Files().Look(file.name) == Presence::absent) return;
  const std::string error = Files().LastError();
  Log("Could not read " + Files().PathOf(file.name) + (error.empty() ? "" : ": " + error));
  throw UnreadableProgress::Unreadable(Files().PathOf(file.name), error);
}

// Null when the file is missing or damaged. Throws UnreadableProgress when it is there, or may be, and cannot be read:
// nothing is known to be wrong with it, only with reading it, and it may hold any part of the player's progress.
template <typename Record>
std::unique_ptr<Record> Load(const SaveFile& file, Record (*parse)(std::string_view)) {
  const std::string path = Files().PathOf(file.name);
  if (!file.loading.empty()) Log("Loading " + file.loading + ": " + path);
  if (const std::optional<std::string> text = journal->Read(file.name)) {
    known.insert(file.name);
    try {
      auto record = std::make_unique<Record>(parse(*text));
      if (!file.loaded.empty()) Log("Loaded " + file.loaded + ": " + path);
      return record;
    } catch (const DamagedRecord& fault) {
      Log("Error FromJson " + file.missing + " " + fault.what());
      // Were it left where it is, the next save would write over it.
      if (!journal->KeepAside(file.name)) throw UnreadableProgress::Unmovable(path);
      known.erase(file.name);
      damagedFound = true;
      FileDamaged.Raise();
      NoteStartedAfresh(file);
    }
  } else {
    StopUnlessMissing(file);
    if (droppedAsDamaged.contains(file.name)) NoteStartedAfresh(file);
  }
  Log("File doesn't exist! creating new " + file.missing);
  return nullptr;
}

template <typename Record>
std::unique_ptr<Record> LoadOrNew(const SaveFile& file, Record (*parse)(std::string_view)) {
  std::unique_ptr<Record> record = Load(file, parse);
  return record ? std::move(record) : std::make_unique<Record>();
}

}  // namespace

Notification SaveFailed;
Notification FileDamaged;

UnreadableProgress::UnreadableProgress(std::string path, const std::string& message)
    : std::runtime_error(message), path(std::move(path)) {}

UnreadableProgress UnreadableProgress::Unreadable(const std::string& path, const std::string& error) {
  const std::string why = error.empty() ? "" : " (" + error + ")";
  return {path, "the progress saved in " + path + " cannot be read" + why +
                    ".\nMake that file readable, or move it out of its folder to start afresh"};
}

UnreadableProgress UnreadableProgress::Unfinished(const std::string& path, const std::string& error) {
  const std::string why = error.empty() ? "" : " (" + error + ")";
  return {path, "the last save is not finished, and " + path + ", which it needs, cannot be read" + why +
                    ".\nMake that file readable and start the game again. Moved out of its folder, it would leave that "
                    "save half done: only moving the whole folder aside starts afresh"};
}

UnreadableProgress UnreadableProgress::Unmovable(const std::string& path) {
  return {path, "the progress saved in " + path +
                    " is damaged, and it could not be moved aside.\nMove that file out of its folder to start afresh"};
}

SaveTogether::SaveTogether() : exceptions_(std::uncaught_exceptions()) { ++togetherDepth; }

SaveTogether::~SaveTogether() {
  --togetherDepth;
  // An action cut short by an exception saves nothing of itself: it might have paid and not yet received.
  if (std::uncaught_exceptions() > exceptions_) {
    if (togetherDepth == 0) underWay.clear();
    return;
  }
  Commit();
}

bool SavesFailing() { return failing; }
bool SaveFailedSinceStart() { return failedSinceStart; }
bool DamagedFilesFound() { return damagedFound; }

void FinishInterruptedSave() {
  underWay.clear();
  togetherDepth = 0;
  failing = failedSinceStart = false;
  damagedFound = false;
  known.clear();
  std::vector<std::string> names;
  for (const SaveFile* file : ALL_FILES) names.push_back(file->name);
  journal.emplace(Files(), names, [](const std::string& name, std::string_view text) {
    const SaveFile* file = FileNamed(name);
    return file && file->parses(text);
  });
  const SaveJournal::Recovery recovery = journal->Recover();
  if (!recovery.unreadable.empty()) {
    const SaveJournal::Recovery::Unreadable& first = recovery.unreadable.front();
    throw UnreadableProgress::Unfinished(Files().PathOf(first.name), first.error);
  }
  // Before anything is loaded, which could save a fresh record (a new den) or move a damaged one aside.
  for (const SaveFile* file : ALL_FILES) {
    if (!journal->Read(file->name)) StopUnlessMissing(*file);
  }
  droppedAsDamaged = {recovery.damaged.begin(), recovery.damaged.end()};
  if (!recovery.damaged.empty()) {
    damagedFound = true;
    FileDamaged.Raise();
  }
  if (!recovery.finished) SaveFailedNow();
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
  // The last record read, at the start and after a cloud copy: what was saved before the clock went back is brought
  // back to now, and kept at once.
  KeepRecordsWithinNow();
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
void SaveChallenges() { Write(CHALLENGES_FILE, GetChallengesText()); }

std::string GetSettingsJson() { return ToSaveText(SettingsSaveData(*settings)); }
std::string GetPlayerJson() { return ToSaveText(PlayerSaveData(*player)); }
std::string GetDenJson() { return ToSaveText(DenSaveData(*den)); }
std::string GetInventoryJson() { return ToSaveText(InventorySaveData(*inventory)); }
std::string GetJobsLogJson() { return ToSaveText(JobsLogSaveData(*jobsLog)); }

}  // namespace fern::GameControl
