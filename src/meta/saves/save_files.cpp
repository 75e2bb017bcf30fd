// Loading and saving the six files, as game_control.h declares.

#include <algorithm>
#include <exception>
#include <map>
#include <set>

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

struct SaveFile {
  std::string name;
  // How the log speaks of it. It is silent about a step that has no words.
  std::string loading;
  std::string loaded;
  std::string missing;
  bool (*parses)(std::string_view);
};

const SaveFile SETTINGS_FILE = {"kts.sav", "settings", "settings", "settings",
                                Parses<ReadRecord<Settings, SettingsSaveData>>};
const SaveFile DEN_FILE = {"ktc.sav", "creatures", "creatures", "creatures file", Parses<ReadRecord<Den, DenSaveData>>};
const SaveFile INVENTORY_FILE = {"kti.sav", "inventory", "inventory", "inventory",
                                 Parses<ReadRecord<Inventory, InventorySaveData>>};
const SaveFile PLAYER_FILE = {"ktp.sav", "", "", "player", Parses<ReadRecord<Player, PlayerSaveData>>};
const SaveFile JOBS_LOG_FILE = {"ktj.sav", "jobs log", "jobs log", "jobs log",
                                Parses<ReadRecord<JobsLog, JobsLogSaveData>>};
const SaveFile CHALLENGES_FILE = {"kth.sav", "challengesLog", "challenges", "challengesLog",
                                  Parses<FromChallengesText>};

const SaveFile* const ALL_FILES[] = {&SETTINGS_FILE, &DEN_FILE,      &INVENTORY_FILE,
                                     &PLAYER_FILE,   &JOBS_LOG_FILE, &CHALLENGES_FILE};

// Files that several saves change together are first written beside the old ones under this ending. Once all of them
// are there, the commit record lists them, one name a line, and only then do they take the old ones' places. The
// record is removed once every one of them has, and until then it alone may finish them: the next save, or the next
// start, renames what it lists. A `.next` that no record lists was never committed, and is dropped.
const std::string NEXT = ".next";
const std::string COMMIT_RECORD = "kt_commit";

// Files that could not be read, or damaged ones that could not be moved aside. Someone may yet rescue them, so they are
// not written for the rest of the run; the other files go on being saved.
std::set<std::string> stuckFiles;

// The save texts that have not reached their files yet, by file. A save that fails stays here, and goes with the next,
// so the files only ever hold the whole of what was saved up to some moment.
std::map<std::string, std::string> unsaved;
int togetherDepth = 0;
// What was unsaved when the outermost SaveTogether began, for an action that ends in an exception.
std::map<std::string, std::string> unsavedBeforeTogether;
bool failing = false;
bool failedSinceStart = false;
bool damagedFound = false;

// Whether a commit record may lie in the folder, so that saves finish it first.
bool recordLeft = false;
// The files that the record lists and that still wait for their rename. They are loaded from their `.next`, which is
// what the player last saw.
std::set<std::string> waitingFiles;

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

bool MoveAside(const std::string& name) {
  std::string aside = name + ".damaged";
  for (int n = 2; Files().Exists(aside); ++n) aside = name + ".damaged-" + std::to_string(n);
  if (Files().Rename(name, aside)) {
    Log("Kept the damaged file as " + Files().PathOf(aside));
    return true;
  }
  Log("Could not move the damaged file aside: " + Files().PathOf(name));
  return false;
}

// The files that the record lists. One that cannot be read, or names none of the six files, is still a record: it was
// written after every file that it stood for, so it is taken to list each one whose `.next` is there, as earlier starts
// took every record, and a `.next` that does not parse is refused all the same.
std::vector<const SaveFile*> ListedFiles() {
  std::vector<const SaveFile*> listed;
  const std::string record = Files().Read(COMMIT_RECORD).value_or("");
  for (const std::string_view line : Split(record, '\n')) {
    const SaveFile* file = FileNamed(line);
    if (file && std::ranges::find(listed, file) == listed.end()) listed.push_back(file);
  }
  if (!listed.empty()) return listed;
  for (const SaveFile* file : ALL_FILES) {
    if (Files().Exists(file->name + NEXT)) listed.push_back(file);
  }
  return listed;
}

// Finishes the commit that a record left in the folder. False while any of its renames has not worked; the record then
// stays for the next try.
bool FinishRecord() {
  if (!recordLeft) return true;
  FileStore& files = Files();
  if (!files.Exists(COMMIT_RECORD)) {
    recordLeft = false;
    waitingFiles.clear();
    return true;
  }
  bool finished = true;
  for (const SaveFile* file : ListedFiles()) {
    const std::string next = file->name + NEXT;
    // Gone: its rename worked before.
    if (!files.Exists(next)) {
      waitingFiles.erase(file->name);
      continue;
    }
    const std::optional<std::string> text = files.Read(next);
    if (text && !file->parses(*text)) {
      // It was flushed before the record was written, so only the disk can have spoiled it. The old file stays.
      Log("The saved " + file->missing + " is damaged");
      if (!MoveAside(next)) finished = false;
      waitingFiles.erase(file->name);
      damagedFound = true;
      FileDamaged.Raise();
    } else if (text && files.Rename(next, file->name)) {
      waitingFiles.erase(file->name);
    } else {
      Log("Could not finish saving " + files.PathOf(next));
      waitingFiles.insert(file->name);
      finished = false;
    }
  }
  // The renames reach the disk before the record leaves it. A record that cannot be removed, such as a folder of its
  // name, is moved aside, or it would vouch for the next commit's files before they are all written.
  if (!finished || !files.SyncFolder()) return false;
  if (!files.Remove(COMMIT_RECORD) && !MoveAside(COMMIT_RECORD)) return false;
  recordLeft = false;
  return true;
}

void DropNextFiles(const std::map<std::string, std::string>& ready) {
  for (const auto& [name, text] : ready) Files().Remove(name + NEXT);
}

bool CommitTogether(const std::map<std::string, std::string>& ready) {
  FileStore& files = Files();
  std::string names;
  for (const auto& [name, text] : ready) {
    if (!files.Write(name + NEXT, text)) {
      DropNextFiles(ready);
      return false;
    }
    names += name + "\n";
  }
  // Every file is whole on the disk before the record that vouches for them.
  if (!files.SyncFolder() || !files.Write(COMMIT_RECORD, names)) {
    DropNextFiles(ready);
    return false;
  }
  recordLeft = true;
  // From here on the commit is made: what fails is finished from the record. The record is on the disk before any
  // rename.
  if (!files.SyncFolder()) return false;
  bool renamed = true;
  for (const auto& [name, text] : ready) renamed = files.Rename(name + NEXT, name) && renamed;
  if (!renamed || !files.SyncFolder() || !files.Remove(COMMIT_RECORD)) return false;
  recordLeft = false;
  return true;
}

void Commit() {
  if (togetherDepth > 0 || unsaved.empty()) return;
  std::map<std::string, std::string> ready;
  for (const auto& [name, text] : unsaved) {
    if (!stuckFiles.contains(name)) ready.emplace(name, text);
  }
  if (!ready.empty()) {
    // An earlier commit is finished before anything newer is written, so that it never joins the new one.
    const bool saved = FinishRecord() && (ready.size() == 1 ? Files().Write(ready.begin()->first, ready.begin()->second)
                                                            : CommitTogether(ready));
    if (!saved) {
      for (const auto& [name, text] : ready) Log("Could not save " + Files().PathOf(name));
      return SaveFailedNow();
    }
    for (const auto& [name, text] : ready) unsaved.erase(name);
  }
  // A file that cannot be read is still not saved.
  if (unsaved.empty()) {
    failing = false;
  } else {
    SaveFailedNow();
  }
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

// Null when the file is missing, damaged or cannot be read.
template <typename Record>
std::unique_ptr<Record> Load(const SaveFile& file, Record (*parse)(std::string_view)) {
  // A file that waits for its rename is read where it waits.
  const std::string name = waitingFiles.contains(file.name) ? file.name + NEXT : file.name;
  const std::string path = Files().PathOf(name);
  if (!file.loading.empty()) Log("Loading " + file.loading + ": " + path);
  stuckFiles.erase(file.name);
  unsaved.erase(file.name);
  if (Files().Exists(name)) {
    const std::optional<std::string> text = Files().Read(name);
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
        if (!MoveAside(name)) stuckFiles.insert(file.name);
        waitingFiles.erase(file.name);
        damagedFound = true;
        FileDamaged.Raise();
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

}  // namespace

Notification SaveFailed;
Notification FileDamaged;

SaveTogether::SaveTogether() : exceptions_(std::uncaught_exceptions()) {
  if (togetherDepth++ == 0) unsavedBeforeTogether = unsaved;
}

SaveTogether::~SaveTogether() {
  --togetherDepth;
  // An action cut short by an exception saves nothing of itself: it might have paid and not yet received.
  if (std::uncaught_exceptions() > exceptions_) {
    if (togetherDepth == 0) unsaved = std::move(unsavedBeforeTogether);
    return;
  }
  Commit();
}

bool SavesFailing() { return failing; }
bool SaveFailedSinceStart() { return failedSinceStart; }
bool DamagedFilesFound() { return damagedFound; }

void FinishInterruptedSave() {
  stuckFiles.clear();
  unsaved.clear();
  togetherDepth = 0;
  failing = failedSinceStart = false;
  damagedFound = false;
  waitingFiles.clear();
  FileStore& files = Files();
  recordLeft = files.Exists(COMMIT_RECORD);
  if (!FinishRecord()) {
    Log("Could not finish the last save");
    SaveFailedNow();
  }
  // What no record lists was never committed.
  for (const SaveFile* file : ALL_FILES) {
    const std::string next = file->name + NEXT;
    if (waitingFiles.contains(file->name) || !files.Exists(next) || files.Remove(next)) continue;
    Log("Could not remove " + files.PathOf(next));
  }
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
void SaveChallenges() { Write(CHALLENGES_FILE, ToChallengesText(*challengesLog)); }

std::string GetSettingsJson() { return ToSaveText(SettingsSaveData(*settings)); }
std::string GetPlayerJson() { return ToSaveText(PlayerSaveData(*player)); }
std::string GetDenJson() { return ToSaveText(DenSaveData(*den)); }
std::string GetInventoryJson() { return ToSaveText(InventorySaveData(*inventory)); }
std::string GetJobsLogJson() { return ToSaveText(JobsLogSaveData(*jobsLog)); }

}  // namespace fern::GameControl
