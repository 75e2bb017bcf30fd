#pragma once

#include "core/time.h"

namespace fern::GameControl {

// Stands for "not set". It is the same instant in every time zone.
constexpr Instant MinDate = Utc({2000, 1, 1});

}  // namespace fern::GameControl
