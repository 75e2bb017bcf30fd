#pragma once

#include "core/time.h"
#include "meta/min_date.h"

namespace fern {

struct SettingsSaveData;

// What belongs to the device rather than to the progress. It never travels in the cloud copy.
// Both constructors also set GameControl::activeMissionId, which is stored in the same file.
struct Settings {
  static constexpr int MAX_AVAILABLE_VIDEOS = 2;
  static constexpr int VIDEOS_WAIT_MINUTES = 480;
  static constexpr int LANGUAGES = 3;

  Settings();
  // Throws DamagedRecord.
  explicit Settings(const SettingsSaveData& ssd);

  // Refills the allowance of pack videos as time has passed, and returns it.
  int GetAvailableVideos();
  // Notes that a pack video was taken now. The caller saves.
  void UpdateVideoVars();
  Duration TimeToNextVideo() const;

  Instant localSaveTime = GameControl::MinDate;
  Instant lastCloudSaveTime = GameControl::MinDate;
  int langIdx = 0;  // English, Spanish, Russian. New settings take the device's.
  bool sound = true;
  bool welcomePack = false;
  int availableVideos = MAX_AVAILABLE_VIDEOS;
  Instant lastVideoTime = GameControl::MinDate;
  bool gamesServiceActivated = false;
  bool interaction_BuyFirstPack = false;
  // A record of the cloud copy's started afresh, its file found damaged, and the copy has not been offered since: the
  // next sign-in asks the player rather than upload the fresh record over what the copy may still hold.
  bool recordStartedAfresh = false;
};

}  // namespace fern
