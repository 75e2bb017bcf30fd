/*
 * Turns an instant into local calendar fields and writes them in the order and with the marks of
 * the current language. Both functions return a dash for MinDate or earlier, before any conversion
 * takes place. LongDate falls back to English for languages it has no names for, while DateAndTime
 * gives them the dotted numeric form.
 */
#include "shell/services/date_texts.h"

#include <fmt/core.h>

#include "meta/game_control.h"
#include "shell/languages_manager.h"

namespace fern {
namespace {

using namespace LanguagesManager;

constexpr const char* NEVER = "-";

// Both lists of days start at Sunday to match the index from WeekdayOf.
constexpr const char* ENGLISH_DAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* SPANISH_DAYS[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
constexpr const char* ENGLISH_MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
constexpr const char* SPANISH_MONTHS[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr const char* RUSSIAN_MONTHS[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                          "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// From 0 for Sunday.
unsigned WeekdayOf(const CalendarTime& t) {
  using namespace std::chrono;
  return weekday{sys_days{year{t.year} / t.month / t.day}}.c_encoding();
}

}  // namespace

std::string LongDate(Instant instant) {
  if (instant <= GameControl::MinDate) return NEVER;
  const CalendarTime t = ToCalendar(GameControl::Zone().ToLocal(instant));
  // Months count from 1 but the name tables from 0, so June, 6, reads entry 5.
  const int month = t.month - 1;
  switch (GetLanguage()) {
    case SPANISH:
      return fmt::format("{}, {} de {} de {}", SPANISH_DAYS[WeekdayOf(t)], t.day, SPANISH_MONTHS[month], t.year);
    // Russian leaves out the weekday, as in "10 июня 2025 г."
    case RUSSIAN: return fmt::format("{} {} {} г.", t.day, RUSSIAN_MONTHS[month], t.year);
    default: return fmt::format("{}, {} {}, {}", ENGLISH_DAYS[WeekdayOf(t)], ENGLISH_MONTHS[month], t.day, t.year);
  }
}

std::string DateAndTime(Instant instant) {
  if (instant <= GameControl::MinDate) return NEVER;
  const CalendarTime t = ToCalendar(GameControl::Zone().ToLocal(instant));
  if (GetLanguage() == ENGLISH) {
    // The sum maps 0–23 to a 12-hour clock without a zero: 0 gives 12, 12 gives 12 and 15 gives 3.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, (t.hour + 11) % 12 + 1, t.minute, t.second,
                       t.hour < 12 ? "AM" : "PM");
  }
  // 15:04:05 on June 10, 2025 becomes "10/06/2025 15:04:05" in Spanish and "10.06.2025 15:04:05"
  // in the remaining languages.
  const char mark = GetLanguage() == SPANISH ? '/' : '.';
  return fmt::format("{:02}{}{:02}{}{} {}:{:02}:{:02}", t.day, mark, t.month, mark, t.year, t.hour, t.minute, t.second);
}

}  // namespace fern
