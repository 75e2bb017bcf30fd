#include "shell/services/cloud_save_system.h"

#include <fmt/core.h>

#include <utility>

#include "core/log.h"
#include "meta/settings.h"
#include "shell/home/home_renderer.h"
#include "shell/services/save_game_conflict_renderer.h"

namespace fern {
namespace {

using GameControl::gpCSS;

bool MayUpload() {
  if (!GPG_CloudSaveSystem::Authenticated()) {
    Log("Not authenticated!");
    return false;
  }
  if (GPG_CloudSaveSystem::IsSettled()) return true;
  Log("Not saving to the cloud: its copy has not been compared yet");
  return false;
}

// The creatures are only worth a line when the purses agree.
void LogCreatureCounts(const ProgressSummary& local, const ProgressSummary& cloud) {
  if (local == cloud || local.coins != cloud.coins || local.gems != cloud.gems) return;
  Log(fmt::format("nc = {}ncc = {} nu = {}nuc = {} nr = {}nrc = {}", local.commons, cloud.commons, local.uncommons,
                  cloud.uncommons, local.rares, cloud.rares));
}

}  // namespace

GPG_CloudSaveSystem& GPG_CloudSaveSystem::Instance() {
  static const auto instance = std::make_shared<GPG_CloudSaveSystem>();
  return *instance;
}

bool GPG_CloudSaveSystem::Authenticated() { return services->games.IsAuthenticated(); }

bool GPG_CloudSaveSystem::IsSettled() { return gpCSS && gpCSS->settled; }

bool GPG_CloudSaveSystem::CopyIsDamaged() { return Authenticated() && gpCSS && gpCSS->damaged && !gpCSS->settled; }

bool GPG_CloudSaveSystem::CopyWasNotCompared() { return Authenticated() && gpCSS && gpCSS->late && !gpCSS->settled; }

bool GPG_CloudSaveSystem::UploadFailed() { return Authenticated() && uploadFailed_; }

void GPG_CloudSaveSystem::SaveToCloud() {
  if (!MayUpload()) return;
  Log(fmt::format("Saving progress to the cloud... filename: {}", m_saveName));
  m_saving = true;
  Open();
}

void GPG_CloudSaveSystem::LoadFromCloud() {
  Log("Loading game progress from the cloud");
  settled = downloaded = readFailed = unreadable = late = m_saving = replacing_ = false;
  uploadFailed_ = false;
  readDeadline = GameControl::Now() + READ_WAIT;
  Open();
}

// An answer that comes after its sign-in has ended finds nobody.
void GPG_CloudSaveSystem::Open() {
  services->games.OpenSavedGame(m_saveName, [weak = weak_from_this()](auto status, const auto& game) {
    if (const auto self = weak.lock()) self->SavedGameOpened(status, game);
  });
}

void GPG_CloudSaveSystem::SavedGameOpened(SavedGameStatus status, const SavedGameMetadata& game) {
  Log(fmt::format("c m_saving = {}", m_saving));
  Log("SavedGameOpened status = " + NameOf(status));
  if (status != SavedGameStatus::Success) {
    Log("Error opening game: " + NameOf(status));
    readFailed = !m_saving;
    if (m_saving) {
      uploadFailed_ = true;
      AfterWriting(false);
    }
    return;
  }
  if (m_saving) {
    // Asked again, since another sign-in may have begun while the game was being opened.
    if (!MayUpload()) return;
    services->games.CommitSavedGame(game, CloudCopy::ToBytes(), [weak = weak_from_this()](auto written, auto& meta) {
      SavedGameWritten(written, meta);
      if (const auto self = weak.lock()) self->AfterWriting(written == SavedGameStatus::Success);
    });
    return;
  }
  Log("SaveGameOpened game.LastModifiedTimestamp = " + ToIso8601(game.lastModified));
  GameControl::settings->lastCloudSaveTime = std::max(game.lastModified, GameControl::MinDate);
  downloadedTime = game.lastModified;
  services->games.ReadSavedGame(game, [weak = weak_from_this()](auto readStatus, const auto& data) {
    if (const auto self = weak.lock()) self->SavedGameLoaded(readStatus, data);
  });
}

void GPG_CloudSaveSystem::SavedGameLoaded(SavedGameStatus status, const std::string& data) {
  // An answer all the same: the cloud holds a copy, and it is not to be taken for an empty cloud.
  const bool cannotBeRead = status == SavedGameStatus::DataUnreadable;
  if (status != SavedGameStatus::Success && !cannotBeRead) {
    Log("Error reading game: " + NameOf(status));
    readFailed = true;
    return;
  }
  if (WaitIsOver()) {
    // The player has gone on with the local records, and the copy may be older than they are now.
    Log("SaveGameLoaded after the wait; the copy is not compared");
    return GiveUpReading();
  }
  Log("SaveGameLoaded, success=" + NameOf(status));
  downloaded = true;
  unreadable = cannotBeRead;
  downloadedData = data;
  Log(data.empty() ? "SavedGameLoaded, no hay datos"
                   : fmt::format("copiados datos a downloadedData, downloadedData.length={}", data.size()));
}

void GPG_CloudSaveSystem::SavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game) {
  uploadFailed_ = status != SavedGameStatus::Success;
  if (uploadFailed_) return Log("Error saving game: " + NameOf(status));
  Log("Game " + game.description + " written");
  GameControl::settings->lastCloudSaveTime = game.lastModified;
}

void GPG_CloudSaveSystem::ProcessCloudData() {
  conflict = damaged = false;
  if (unreadable) {
    Log("ProcessCloudData The cloud copy cannot be read");
    damaged = true;
  } else if (downloadedData.empty()) {
    Log("ProcessCloudData No data saved to the cloud yet...");
    KeepLocalCopy();
    Log("ProcessCloudData saved to cloud local copy");
  } else if (const std::optional<CloudCopy> sg = CloudCopy::FromBytes(downloadedData)) {
    Compare(*sg);
  } else {
    damaged = true;
  }
  GameControl::LoadChallenges();
}

void GPG_CloudSaveSystem::Compare(const CloudCopy& sg) {
  // Written by a clock that runs ahead, or before this one was set back: its date says nothing of which is newer.
  const bool fromTheFuture = downloadedTime > GameControl::Now();
  if (fromTheFuture) Log("The cloud copy is dated after now: " + ToIso8601(downloadedTime));
  // A record started afresh here may be all that is left of what the copy still holds whole.
  const bool startedAfresh = GameControl::settings->recordStartedAfresh;
  if (startedAfresh) Log("A local record started afresh since the cloud copy was last offered");
  conflict = sg.Conflicts() || fromTheFuture || startedAfresh;
  LogCreatureCounts(ProgressSummary::Local(), sg.Summary());
  Log(fmt::format("conflict = {}", conflict));
  if (!conflict) {
    // Every upload trails its save, so a copy from this device is older than records saved after it: a kill in
    // between must not roll them back. Only a copy written after the last local save, elsewhere, is taken.
    if (downloadedTime > GameControl::settings->localSaveTime) return LoadSavedGame(sg);
    Log("The local records are newer than the cloud copy; keeping them");
    return KeepLocalCopy();
  }
  mcm->CloseModal();
  mcm->ShowModal<SaveGameConflictRenderer>(ScreenId::Save_Game_Conflict)->Init(sg);
}

void GPG_CloudSaveSystem::LoadSavedGame(const CloudCopy& savedGameData) {
  // Saved with the records that the copy replaces.
  GameControl::settings->recordStartedAfresh = false;
  savedGameData.Take();
  settled = true;
  // Even under the title, or the figures would stand for creatures that are no longer the player's.
  mcm->Get<HomeRenderer>(ScreenId::Home)->ShowRecords();
}

bool GPG_CloudSaveSystem::WaitIsOver() const { return late || GameControl::Now() > readDeadline; }

void GPG_CloudSaveSystem::GiveUpReading() {
  late = true;
  downloaded = false;
  downloadedData.clear();
}

void GPG_CloudSaveSystem::ReplaceDamagedCopy() {
  if (!damaged || settled) return;
  Log("Replacing the damaged cloud copy with the local records");
  damaged = false;
  replacing_ = true;
  KeepLocalCopy();
}

void GPG_CloudSaveSystem::AfterWriting(bool written) {
  if (!std::exchange(replacing_, false) || written) return;
  Log("The damaged cloud copy could not be replaced");
  damaged = true;
  settled = false;
}

void GPG_CloudSaveSystem::KeepLocalCopy() {
  settled = true;
  if (std::exchange(GameControl::settings->recordStartedAfresh, false)) GameControl::SaveSettings();
  SaveToCloud();
}

}  // namespace fern
