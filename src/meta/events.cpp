/*
 * Works out which seasonal event runs now and what items and challenges it brings. WindowOf picks
 * the window for the local date, and GetStartTime and GetEndTime turn its ends into instants;
 * IsActive and GetActive rest on these. EventOf goes the other way, from a challenge to its event,
 * through the same lists that AddActiveEventChallenges hands to the factory.
 */
#include "meta/events.h"

#include <optional>

#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/game_control.h"

namespace fern::EventFactory {
namespace {

struct Window {
  CalendarTime start;
  CalendarTime end;
};

constexpr Window LUNAR_NEW_YEARS[] = {
    {{2020, 1, 24}, {2020, 2, 9}}, {{2021, 2, 11}, {2021, 2, 27}}, {{2022, 1, 31}, {2022, 2, 9}},
    {{2023, 1, 21}, {2023, 2, 6}}, {{2024, 2, 9}, {2024, 2, 25}},  {{2025, 1, 28}, {2025, 2, 13}},
};

constexpr Window Halloween(int year) { return {{year, 10, 20}, {year, 11, 5}}; }
// The christmas that begins in that year.
constexpr Window Christmas(int year) { return {{year, 12, 21}, {year + 1, 1, 7}}; }

// Counted on the calendar without a zone, so a change to or from summer time inside the window
// costs no day: 20 October to 5 November is 16.
Days DaysOf(const Window& window) {
  return std::chrono::floor<Days>(SinceEpoch(window.end) - SinceEpoch(window.start));
}

std::optional<Window> WindowOf(EventId eventId) {
  const CalendarTime today = ToCalendar(GameControl::LocalNow());
  switch (eventId) {
    case EventId::halloween: return Halloween(today.year);
    // On 3 January 2025 this gives the window from 21 December 2024 to 7 January 2025; with
    // today.year it would be the one that begins the next December.
    case EventId::christmas: return Christmas(today.month == 1 ? today.year - 1 : today.year);
    case EventId::lunar_new_year: {
      const Window* window = FindIf(LUNAR_NEW_YEARS, [&](const Window& w) { return w.start.year == today.year; });
      return window ? std::optional(*window) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

Instant GetStartTime(EventId eventId) {
  const std::optional<Window> window = WindowOf(eventId);
  return window ? GameControl::Zone().ToUtc(Local(window->start)) : LAST_INSTANT;
}

Instant GetEndTime(EventId eventId) {
  const std::optional<Window> window = WindowOf(eventId);
  return window ? GameControl::Zone().ToUtc(Local(window->end)) : FIRST_INSTANT;
}

Days LongestRun(EventId eventId) {
  switch (eventId) {
    // Every year alike.
    case EventId::halloween: return DaysOf(Halloween(2025));
    case EventId::christmas: return DaysOf(Christmas(2025));
    case EventId::lunar_new_year: {
      // The row of 2022 spans 9 days and the others 16, so the result is 16.
      Days longest{0};
      for (const Window& window : LUNAR_NEW_YEARS) longest = std::max(longest, DaysOf(window));
      return longest;
    }
    default: return Days{0};
  }
}

bool IsActive(EventId eventId) {
  const Instant now = GameControl::Now();
  return GetStartTime(eventId) < now && now < GetEndTime(eventId);
}

EventId GetActive() {
  // The order settles nothing as the windows stand: christmas ends on 7 January, and the earliest
  // lunar new year in the table starts on the 21st.
  for (const EventId event : {EventId::christmas, EventId::halloween, EventId::lunar_new_year}) {
    if (IsActive(event)) return event;
  }
  return EventId::none;
}

std::vector<ItemId> GetEventItemsList(EventId eventId) {
  using enum ItemId;
  switch (eventId) {
    case EventId::halloween: return {pumpkin, treat_1, treat_2, treat_3, candy_1, candy_2, candy_3};
    case EventId::christmas: return {chris_ball_blue, chris_ball_red, chris_cane};
    case EventId::lunar_new_year: return {lny_coin, lny_lantern};
    default: return {};
  }
}

std::vector<ChallengeSpecialId> GetSpecialChallengesIds(EventId eventId) {
  using enum ChallengeSpecialId;
  switch (eventId) {
    case EventId::christmas: return {christmas_reindeer_get, christmas_santa_dara, christmas_unlock_cold};
    case EventId::lunar_new_year: return {lny_20_dara_fisherman, lny_20_dara_panda_keeper, lny_20_panda_get};
    default: return {};
  }
}

EventId EventOf(ChallengeSpecialId sId) {
  // Halloween is left out because it has no challenges. An event that gains some must join this
  // loop, or EventOf gives none for them.
  for (const EventId event : {EventId::christmas, EventId::lunar_new_year}) {
    if (Contains(GetSpecialChallengesIds(event), sId)) return event;
  }
  return EventId::none;
}

void AddActiveEventChallenges() {
  for (const ChallengeSpecialId id : GetSpecialChallengesIds(GetActive())) ChallengesFactory::AddSpecialChallenge(id);
}

}  // namespace fern::EventFactory
