#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time.h"
#include "meta/min_date.h"
#include "meta/shop_entry_id.h"

namespace fern {

struct PlayerSaveData;

// The player's purse, energy, experience and statistics. Nothing is saved unless a comment says so.
class Player {
 public:
  static constexpr int NEXT_ENERGY_MINUTES = 20;

  Player() = default;
  // Throws DamagedRecord.
  explicit Player(const PlayerSaveData& psd);

  int GetCoins() const { return coins1 + coins2; }
  int GetGems() const { return gems1 + gems2; }
  void SetCoins(int coins);
  void SetGems(int gems);
  // These save. A negative amount spends; the caller checks that it can be afforded.
  void AddCoins(int c);
  void AddGems(int g);
  // Saves, reports the leaderboard and uploads.
  void AddButterflyCoins(int c);

  // Grants the points that have come due, and returns the energy.
  int CheckEnergy();
  // These save.
  void UseEnergy();
  void GainEnergy(int e = 1);

  void AddXp(int gained);
  int GetLevel() const;
  // The experience at which level l starts.
  static int64_t XpLevel(int l);

  // Counts one match of n tiles.
  void UpdateMatches(int n);

  int v = 2;
  int id = -1;
  int cId = -1;
  int xp = 0;
  int energy = 5;
  int maxEnergy = 5;
  // Each total is kept in two parts; use the functions above.
  int gems1 = 0;
  int gems2 = 0;
  int coins1 = 0;
  int coins2 = 0;
  int bcoins = 0;
  int bgems = 0;
  int timesStarted = 0;
  int answerRate = 0;  // 0 not asked, 1 dislikes the game, 2 sends a suggestion, 3 likes it, 4 rates it.
  int dummy = 0;
  Instant firstLoginTime = GameControl::MinDate;  // When the terms of use were accepted.
  Instant lastLoginTime = FIRST_INSTANT;
  Instant nextEnergyTime = FIRST_INSTANT;
  Instant lastCloudSaveTime = FIRST_INSTANT;
  Instant lastDailyRewardGivenTime = FIRST_INSTANT;
  int day = -1;
  int nVideosEnergy = 3;
  Instant nextEnergyVideoTime = GameControl::MinDate;
  std::vector<ShopEntryId> one_time_offers_bought;
  int coinsFromButterflies = 0;
  int coinsFromBirds = 0;
  int matchesAny = 0;
  int matches4 = 0;
  int matches5 = 0;
  int matches6 = 0;
  int matches7 = 0;
  std::string name = "PLAYER";
  int nAbilityTapAndHold = 0;
  Instant answerRateTime = GameControl::MinDate;
};

}  // namespace fern
