#pragma once

#include <vector>

#include "core/item_id.h"
#include "core/time.h"
#include "core/world_ids.h"
#include "meta/challenge_ids.h"

// The seasonal events. Each runs between two local midnights.
namespace fern::EventFactory {

// The window around today. An event that has none starts at LAST_INSTANT and ends at FIRST_INSTANT.
Instant GetStartTime(EventId eventId);
Instant GetEndTime(EventId eventId);

// The most days that its window ever spans: 0 for an event that has none.
Days LongestRun(EventId eventId);

bool IsActive(EventId eventId);
EventId GetActive();

// Both are empty for an event that has none.
std::vector<ItemId> GetEventItemsList(EventId eventId);
std::vector<ChallengeSpecialId> GetSpecialChallengesIds(EventId eventId);
// The event whose challenge that is; none for a challenge of no event.
EventId EventOf(ChallengeSpecialId sId);

void AddActiveEventChallenges();

}  // namespace fern::EventFactory
