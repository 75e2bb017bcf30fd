#pragma once

#include <vector>

#include "battle/rewards.h"

// The gift calendar. It is only looked at: nothing hands a gift over or turns its page.
namespace fern::DailyGifts {

// One for each day of a week.
std::vector<GameReward> Week();

// The day reached, from 0. A new player's calendar is begun, and saved, at the first asking.
int DayReached();

}  // namespace fern::DailyGifts
