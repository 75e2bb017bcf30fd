/*
 * Carries settings to and from their saved record, together with the active mission, which lives
 * in GameControl. Reading refuses a record with an unknown mission or a video count out of range,
 * but replaces a bad language.
 */
#include "meta/game_control.h"
#include "meta/missions.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"
#include "meta/settings.h"

namespace fern {

SettingsSaveData::SettingsSaveData(const Settings& settings) {
  o = settings.localSaveTime;
  c = settings.lastCloudSaveTime;
  l = settings.langIdx;
  s = settings.sound;
  w = settings.welcomePack;
  g = settings.gamesServiceActivated;
  a = settings.availableVideos;
  i = settings.lastVideoTime;
  m = static_cast<int>(GameControl::activeMissionId);
  i2 = settings.interaction_BuyFirstPack;
  f = settings.recordStartedAfresh;
}

Settings::Settings(const SettingsSaveData& ssd) {
  const MissionId mission = ssd.m == 0 ? MissionId::forest : static_cast<MissionId>(ssd.m);
  RefuseUnless(!MissionFactory::GetMission(mission).jobsIds.empty(), "an unknown mission");
  RefuseUnless(ssd.a >= 0 && ssd.a <= MAX_AVAILABLE_VIDEOS, "videos out of range");

  localSaveTime = ssd.o;
  lastCloudSaveTime = ssd.c;
  // An index outside 0 to 2, such as 3, takes the device's language rather than refuse the record.
  langIdx = ssd.l >= 0 && ssd.l < LANGUAGES ? ssd.l : GameControl::DeviceLanguage();
  sound = ssd.s == 1;
  welcomePack = ssd.w == 1;
  gamesServiceActivated = ssd.g == 1;
  availableVideos = ssd.a;
  lastVideoTime = ssd.i;
  interaction_BuyFirstPack = ssd.i2 == 1;
  recordStartedAfresh = ssd.f == 1;
  // Set after the checks, so a refused record leaves the active mission as it was.
  GameControl::activeMissionId = mission;
}

}  // namespace fern
