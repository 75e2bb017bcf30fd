#pragma once

#include "platform/local_services.h"

namespace fern {

// Gives the local services what a real one would draw by itself, over the whole game: the leaderboards, and a
// countdown in place of a video.
void ConnectServiceViews(LocalServices& local);

}  // namespace fern
