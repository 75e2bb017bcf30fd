/*
 * Converts between tick counts, calendar fields and ISO 8601 text. Parsing eats the text from the
 * front with Take, hands what is left to ParseOffset, and checks the date by turning it into ticks
 * and back. Both kinds of time share CalendarOf, which applies no time zone.
 */
#include "core/time.h"

#include <fmt/core.h>

namespace fern {
namespace {

CalendarTime CalendarOf(Duration sinceEpoch) {
  using namespace std::chrono;
  // Floor rounds down rather than towards zero, so times before 1601 work: one tick before the
  // epoch is day -1 at 23:59:59.
  const Days wholeDays = floor<Days>(sinceEpoch);
  const year_month_day date{sys_days{year{1601} / 1 / 1} + wholeDays};
  const hh_mm_ss clock{floor<Seconds>(sinceEpoch - wholeDays)};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

// Takes `prefix` and a number of exactly that many digits off the front of the text.
bool Take(std::string_view& text, std::string_view prefix, size_t digits, int& number) {
  // The text is shortened after all checks have passed, so a failed Take leaves it whole and the
  // caller can try something else.
  if (!text.starts_with(prefix)) return false;
  const std::string_view field = text.substr(prefix.size(), digits);
  if (field.size() < digits || field.find_first_not_of("0123456789") != std::string_view::npos) return false;
  number = std::stoi(std::string(field));
  text.remove_prefix(prefix.size() + digits);
  return true;
}

std::optional<Minutes> ParseOffset(std::string_view text) {
  if (text.empty() || text == "Z") return Minutes{0};
  const bool west = text.starts_with('-');
  int hours = 0;
  int minutes = 0;
  // Text left after the minutes makes the offset invalid, which also refuses anything trailing a
  // whole timestamp.
  if (!Take(text, west ? "-" : "+", 2, hours) || !Take(text, ":", 2, minutes) || !text.empty()) return std::nullopt;
  return (Hours{hours} + Minutes{minutes}) * (west ? -1 : 1);
}

}  // namespace

CalendarTime ToCalendar(Instant instant) { return CalendarOf(instant.time_since_epoch()); }

CalendarTime ToCalendar(LocalTime time) { return CalendarOf(time.time_since_epoch()); }

std::optional<Instant> ParseIso8601(std::string_view text) {
  CalendarTime time;
  if (!Take(text, "", 4, time.year) || !Take(text, "-", 2, time.month) || !Take(text, "-", 2, time.day)) return {};
  if (Take(text, "T", 2, time.hour)) {
    if (!Take(text, ":", 2, time.minute)) return {};
    // The result is ignored because seconds are optional; without them the text stays as it was
    // for ParseOffset.
    Take(text, ":", 2, time.second);
  }
  const std::optional<Minutes> offset = ParseOffset(text);
  // A date such as 30 February comes back from the calendar as another.
  if (!offset || time.month < 1 || time.month > 12 || ToCalendar(Utc(time)) != time) return {};
  // Local time is ahead of UTC by the offset, so 12:30 at +02:00 becomes 10:30.
  return Utc(time) - *offset;
}

std::string ToIso8601(Instant instant) {
  const CalendarTime t = ToCalendar(instant);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace fern
