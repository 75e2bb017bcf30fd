#pragma once

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "engine/audio.h"
#include "engine/stage.h"
#include "engine/window.h"
#include "platform/local_services.h"
#include "shell/services/ads_manager.h"
#include "shell/services/platform_online_services.h"
#include "shell/services/update_manager.h"

namespace fern {

// Where the layouts and texts, and the baked pictures and sounds, lie.
extern const std::string RESOURCES_FOLDER;
extern const std::string BAKED_FOLDER;

// What one run of the game is handed. It all outlives the run.
struct Host {
  Clock& clock;
  TimeZone& zone;
  FileStore& files;
  FileStore& cache;
  Device& device;
  Audio& audio;
  PixelSize size;
  std::uint64_t seed = 0;
};

// One run of the whole game, from the launch on, whether a window shows it or not. To restart, make a new one.
// Progress is saved as it is made, so ending a run at any moment loses nothing.
class Application {
 public:
  // Throws if the resources are not there.
  explicit Application(const Host& host);
  ~Application();

  void Tick();
  // The player is closing the game. A new team or a video's energy is not uploaded by itself, and the next start would
  // take the older cloud copy over it unasked.
  void Leave();

  Stage& stage() { return stage_; }
  LocalServices& localServices() { return services_; }

 private:
  LocalServices services_;
  PlatformOnlineServices online_{services_.all};
  MyAdsManager ads_;
  MyUpdateManager updates_{services_.updates};
  Stage stage_;
};

}  // namespace fern
