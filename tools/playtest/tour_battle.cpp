#include "playtest/tour.h"

namespace fern {

void AddBattleStops(Tour&) {}

}  // namespace fern
