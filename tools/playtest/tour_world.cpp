#include "playtest/tour.h"

namespace fern {

void AddWorldStops(Tour&) {}

}  // namespace fern
