#pragma once

#include <memory>
#include <string>

#include "meta/cloud_copy.h"
#include "platform/games_service.h"

namespace fern {

// Carries the progress to and from the cloud.
//
// Nothing is uploaded until the sign-in is settled: the cloud was empty, its copy was taken, or the player kept the
// local one. Until then the cloud may hold the only copy of something.
class GPG_CloudSaveSystem : public std::enable_shared_from_this<GPG_CloudSaveSystem> {
 public:
  static constexpr const char* m_saveName = "kt_save";
  // A copy that has not been read by then is not compared.
  static constexpr Seconds READ_WAIT{40};

  // For the uploads that the game asks for. Each sign-in reads through one of its own, GameControl::gpCSS.
  static GPG_CloudSaveSystem& Instance();
  static bool Authenticated();
  static bool IsSettled();
  // The sign-in found a copy that cannot be read, and it blocks every upload until the player chooses to replace it.
  static bool CopyIsDamaged();
  // The sign-in's read failed or came after the wait: nothing is uploaded until the next sign-in compares the copy.
  static bool CopyWasNotCompared();
  // The last upload of this sign-in could not be written, and the player may try again.
  static bool UploadFailed();

  void SaveToCloud();
  void LoadFromCloud();
  // Compares what was downloaded with the local records, and takes it, replaces it or asks the player.
  void ProcessCloudData();

  // The two ways to settle the sign-in.
  void LoadSavedGame(const CloudCopy& savedGameData);
  void KeepLocalCopy();
  // The player's choice, never made for them: the damaged copy may still be rescued some other way.
  void ReplaceDamagedCopy();
  // The wait has run out: nothing is compared in this sign-in.
  void GiveUpReading();
  bool WaitIsOver() const;

  bool downloaded = false;
  bool readFailed = false;
  // The cloud holds a copy, but whatever it holds cannot be read.
  bool unreadable = false;
  // The wait for the copy ran out, and whatever comes now is dropped.
  bool late = false;
  bool conflict = false;
  bool damaged = false;
  bool settled = false;

 private:
  void Open();
  void SavedGameOpened(SavedGameStatus status, const SavedGameMetadata& game);
  void SavedGameLoaded(SavedGameStatus status, const std::string& data);
  static void SavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game);
  // A replacement that did not reach the cloud leaves the damaged copy there, and the player is told so again.
  void AfterWriting(bool written);
  void Compare(const CloudCopy& sg);

  // Told by the last upload to end, through either instance.
  static inline bool uploadFailed_ = false;
  bool m_saving = false;
  bool replacing_ = false;
  std::string downloadedData;
  Instant downloadedTime = FIRST_INSTANT;  // When the copy was last written, by this device or another.
  Instant readDeadline = LAST_INSTANT;
};

namespace GameControl {
// That of the present sign-in; null while there is none.
inline std::shared_ptr<GPG_CloudSaveSystem> gpCSS;
}  // namespace GameControl

}  // namespace fern
