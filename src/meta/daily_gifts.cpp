/*
 * Holds the gift calendar: a fixed week of seven rewards, and the day that the player has reached.
 */
#include "meta/daily_gifts.h"

#include "meta/game_control.h"
#include "meta/player.h"

namespace fern::DailyGifts {

std::vector<GameReward> Week() {
  return {RewardMoney{100},
          RewardGems{1},
          RewardMoney{150},
          RewardPacks{{PackId::p_base}},
          RewardMoney{200},
          RewardPacks{{PackId::p_forest}},
          RewardPacks{{PackId::p_swamp}}};
}

int DayReached() {
  Player& player = *GameControl::player;
  // A negative day marks a calendar not yet begun; once it is 0, later calls save nothing.
  if (player.day < 0) {
    player.day = 0;
    player.lastDailyRewardGivenTime = FIRST_INSTANT;
    GameControl::SavePlayer();
  }
  return player.day;
}

}  // namespace fern::DailyGifts
