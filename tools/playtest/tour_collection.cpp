#include "playtest/tour.h"

namespace fern {

void AddCollectionStops(Tour&) {}

}  // namespace fern
