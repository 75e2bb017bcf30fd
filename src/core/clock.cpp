/*
 * Reads the system clock and converts between UTC and local time, using the offset that a time
 * zone reports for an instant.
 */
#include "core/clock.h"

#include <ctime>

namespace fern {
namespace {

constexpr Instant UNIX_EPOCH = Utc({1970, 1, 1});

}  // namespace

Instant SystemClock::Now() const {
  return UNIX_EPOCH + std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch());
}

LocalTime TimeZone::ToLocal(Instant instant) const { return LocalTime{instant.time_since_epoch() + OffsetAt(instant)}; }

Instant TimeZone::ToUtc(LocalTime time) const {
  const Instant asIfUtc{time.time_since_epoch()};
  // Around a clock change the two offsets differ. If +1 h becomes +2 h at 01:00 UTC, local 02:30
  // is skipped: neither candidate converts back to it, so the old offset wins and gives 01:30 UTC,
  // shown as 03:30.
  const Instant byOldOffset = asIfUtc - OffsetAt(asIfUtc - Days{1});
  const Instant byNewOffset = asIfUtc - OffsetAt(asIfUtc + Days{1});
  return ToLocal(byOldOffset) != time && ToLocal(byNewOffset) == time ? byNewOffset : byOldOffset;
}

Duration SystemTimeZone::OffsetAt(Instant instant) const {
  const std::time_t seconds = std::chrono::floor<Seconds>(instant - UNIX_EPOCH).count();
  std::tm local{};
  return localtime_r(&seconds, &local) ? Seconds{local.tm_gmtoff} : Seconds{0};
}

}  // namespace fern
