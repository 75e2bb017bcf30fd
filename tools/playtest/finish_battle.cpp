#include "playtest/driver.h"

namespace fern {

void Driver::FinishBattle() { throw std::runtime_error("there is no battle screen to play on yet"); }

}  // namespace fern
