/*
 * Checks conversions between calendar dates, tick counts and ISO 8601 text, then a time zone with
 * summer time set through the environment.
 */
#include "core/time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/clock.h"

namespace fern {
namespace {

TEST(Time, TicksCountFrom1601AndReachBothEndsOfTheCalendar) {
  EXPECT_EQ(ToFileTime(Utc({1970, 1, 1})), 116'444'736'000'000'000);
  EXPECT_EQ(ToIso8601(FIRST_INSTANT), "0001-01-01T00:00:00Z");
  EXPECT_EQ(ToIso8601(LAST_INSTANT), "9999-12-31T23:59:59Z");
  // One tick before the start must round down to the earlier second, not towards zero.
  EXPECT_EQ(ToIso8601(FromFileTime(-1)), "1600-12-31T23:59:59Z");
}

TEST(Time, ReadsIsoDatesAndRefusesImpossibleOnes) {
  EXPECT_EQ(ParseIso8601("2024-02-29"), Utc({2024, 2, 29}));
  EXPECT_EQ(ParseIso8601("2024-02-29T01:30:05+02:00"), Utc({2024, 2, 28, 23, 30, 5}));
  EXPECT_EQ(ParseIso8601("2024-02-29T23:30-01:00"), Utc({2024, 3, 1, 0, 30}));
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01T24:00", "2024-01-01T12", "2024-01-01 noon"}) {
    EXPECT_EQ(ParseIso8601(bad), std::nullopt) << bad;
  }
}

TEST(Time, TheSystemZoneFollowsSummerTime) {
  // One hour ahead of UTC in winter, two in summer.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const SystemTimeZone zone;
  EXPECT_EQ(zone.ToLocal(Utc({2025, 1, 10, 23, 30})), Local({2025, 1, 11, 0, 30}));
  EXPECT_EQ(zone.ToUtc(Local({2025, 3, 30, 12})), Utc({2025, 3, 30, 10}));
  // The clock never shows this time, and the winter offset turns it into 01:30. Of the two moments
  // that show 02:30 in October the earlier counts, still two hours ahead.
  EXPECT_EQ(zone.ToUtc(Local({2025, 3, 30, 2, 30})), Utc({2025, 3, 30, 1, 30})) << "skipped";
  EXPECT_EQ(zone.ToUtc(Local({2025, 10, 26, 2, 30})), Utc({2025, 10, 26, 0, 30})) << "shown twice";
}

}  // namespace
}  // namespace fern
