#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fern {

// Counts 100 ns ticks.
using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Seconds = std::chrono::seconds;
using Minutes = std::chrono::minutes;
using Hours = std::chrono::hours;
using Days = std::chrono::days;

// Both kinds of time count from 1 January 1601, as the save files do, and reach from the year 1 to 9999.
// They are two types so that one cannot be subtracted from the other.
using Instant = std::chrono::time_point<struct UtcEpoch, Duration>;
using LocalTime = std::chrono::time_point<struct LocalEpoch, Duration>;

struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CalendarTime&) const = default;
};

constexpr Duration SinceEpoch(const CalendarTime& time) {
  using namespace std::chrono;
  const sys_days date = year{time.year} / time.month / time.day;
  return date - sys_days{year{1601} / 1 / 1} + Hours{time.hour} + Minutes{time.minute} + Seconds{time.second};
}

constexpr Instant Utc(const CalendarTime& time) { return Instant{SinceEpoch(time)}; }
constexpr LocalTime Local(const CalendarTime& time) { return LocalTime{SinceEpoch(time)}; }

constexpr Instant FIRST_INSTANT = Utc({1, 1, 1});
constexpr Instant LAST_INSTANT = Utc({10000, 1, 1}) - Duration{1};

constexpr int64_t ToFileTime(Instant instant) { return instant.time_since_epoch().count(); }
constexpr Instant FromFileTime(int64_t ticks) { return Instant{Duration{ticks}}; }

constexpr LocalTime StartOfDay(LocalTime time) { return std::chrono::floor<Days>(time); }

// How many whole units a span holds, cut towards zero: Whole<Minutes>(end - now).
template <typename Unit>
constexpr int64_t Whole(Duration span) {
  return std::chrono::duration_cast<Unit>(span).count();
}

CalendarTime ToCalendar(Instant instant);
CalendarTime ToCalendar(LocalTime time);

// Reads "2025-03-01", or that with "T12:30" or "T12:30:05" and then "Z" or an offset like "+02:00" (UTC by default).
std::optional<Instant> ParseIso8601(std::string_view text);
std::string ToIso8601(Instant instant);

}  // namespace fern
