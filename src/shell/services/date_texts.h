#pragma once

#include <string>

#include "core/time.h"

// Local times, written as the device's language writes them. A time that was never set is a dash.
namespace fern {

// "Tuesday, June 10, 2025"
std::string LongDate(Instant instant);
// "6/10/2025 3:04:05 PM"
std::string DateAndTime(Instant instant);

}  // namespace fern
