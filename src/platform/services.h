#pragma once

#include "platform/analytics.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/games_service.h"
#include "platform/links.h"
#include "platform/update_service.h"
#include "platform/video_service.h"

namespace fern {

// All that the game asks of the world outside it.
struct Services {
  const Deployment& deployment;
  Device& device;
  GamesService& games;
  VideoService& videos;
  UpdateService& updates;
  Analytics& analytics;
  Links& links;
};

}  // namespace fern
