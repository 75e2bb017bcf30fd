/*
 * Owns the offline services along with the deployment and courier they use, and gathers references
 * to them in `all` for the game to take. The device, files, cache and clock come from outside and
 * must outlive it.
 */
#pragma once

#include "platform/local_games_service.h"
#include "platform/local_update_service.h"
#include "platform/local_video_service.h"
#include "platform/services.h"

namespace fern {

// The services as they work with no network.
struct LocalServices {
  LocalServices(Device& device, FileStore& files, FileStore& cache, const Clock& clock)
      : games(files, clock, courier, device.UserName()), links(deployment, device, cache), all{deployment, device,
                                                                                               games,      videos,
                                                                                               updates,    analytics,
                                                                                               links} {}
  // A copy's references would still point into the first object.
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  Deployment deployment;
  // Built before, and destroyed after, the services that hold a reference to it.
  Courier courier;
  LocalGamesService games;
  LocalVideoService videos{courier};
  LocalUpdateService updates{courier};
  LocalAnalytics analytics;
  Links links;
  Services all;
};

}  // namespace fern
