/*
 * Rations pack videos by the time since the last one was taken, and gives new settings their
 * language and starting mission.
 */
#include "meta/settings.h"

#include <algorithm>

#include "meta/game_control.h"

namespace fern {
namespace {

constexpr Minutes VIDEO_WAIT{Settings::VIDEOS_WAIT_MINUTES};

}  // namespace

Settings::Settings() : langIdx(GameControl::DeviceLanguage()) { GameControl::activeMissionId = MissionId::forest; }

int Settings::GetAvailableVideos() {
  const int64_t waits = (GameControl::Now() - lastVideoTime) / VIDEO_WAIT;
  if (waits >= 1 && availableVideos < MAX_AVAILABLE_VIDEOS) {
    // The count is set from whole waits, not added to, so repeated calls gain nothing: 479 minutes
    // refill none, 480 give one, 960 or more give two.
    availableVideos = static_cast<int>(std::min<int64_t>(waits, MAX_AVAILABLE_VIDEOS));
  }
  return availableVideos;
}

void Settings::UpdateVideoVars() {
  lastVideoTime = GameControl::Now();
  availableVideos = std::max(availableVideos - 1, 0);
}

Duration Settings::TimeToNextVideo() const {
  return std::max(lastVideoTime + VIDEO_WAIT - GameControl::Now(), Duration::zero());
}

}  // namespace fern
