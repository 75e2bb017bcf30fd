/*
 * Copies the player's progress field by field into its record and back. Saving first settles the
 * energy and writes unset times as 0. Loading checks the figures before it assigns them, and
 * settles the energy again once all fields are in place.
 */
#include <algorithm>

#include "meta/game_control.h"
#include "meta/player.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"

namespace fern {
namespace {

constexpr int VERSION = 3;

// A time that was never set is written as 0.
Instant WhenSet(Instant time) { return std::max(time, FromFileTime(0)); }

// Written for the format's sake; nothing reads it.
int PurseChecksum(int gems, int coins) {
  // Unsigned arithmetic wraps around where int would overflow on a large purse. With 10 gems and
  // 100 coins it gives 79190 + 3100 = 82290.
  return static_cast<int>(static_cast<uint32_t>(gems) * 7919u + static_cast<uint32_t>(coins) * 31u);
}

// Gems, coins and experience only have to be 0 or more, while the counts in the loop also have
// MAX_SAVED_COUNT as their upper limit.
void Check(const PlayerSaveData& psd) {
  RefuseUnless(psd.m > 0, "no maximum energy");
  RefuseUnless(psd.x >= 0, "negative experience");
  // Nothing is sold on credit.
  RefuseUnless(psd.c >= 0, "a purse in debt");
  RefuseUnless(psd.g >= 0, "gems in debt");
  for (const int count : {psd.e, psd.m, psd.s, psd.k, psd.ma, psd.m4, psd.m5, psd.m6, psd.m7, psd.ah}) {
    RefuseUnless(IsCount(count), "a count out of range");
  }
}

}  // namespace

PlayerSaveData::PlayerSaveData(Player& player) {
  v = VERSION;
  i = player.id;
  l = player.cId;
  x = player.xp;
  // Has to stay ahead of the line that copies nextEnergyTime, because catching up can move that
  // time.
  e = player.CheckEnergy();
  m = player.maxEnergy;
  g = player.GetGems();
  c = player.GetCoins();
  b = player.bcoins;
  s = player.timesStarted;
  r = player.answerRate;
  f = WhenSet(player.firstLoginTime);
  a = WhenSet(player.lastLoginTime);
  n = WhenSet(player.nextEnergyTime);
  o = WhenSet(player.lastCloudSaveTime);
  d = WhenSet(player.lastDailyRewardGivenTime);
  w = player.nVideosEnergy;
  z = WhenSet(player.nextEnergyVideoTime);
  y = player.dummy;
  for (const ShopEntryId offer : player.one_time_offers_bought) u.push_back(static_cast<int>(offer));
  // Uses the record's own g and c, so both must be filled by now.
  h = PurseChecksum(g, c);
  k = player.coinsFromButterflies;
  j = player.coinsFromBirds;
  ma = player.matchesAny;
  m4 = player.matches4;
  m5 = player.matches5;
  m6 = player.matches6;
  m7 = player.matches7;
  ah = player.nAbilityTapAndHold;
  rt = WhenSet(player.answerRateTime);
}

Player::Player(const PlayerSaveData& psd) {
  Check(psd);
  id = psd.i;
  cId = psd.l;
  xp = psd.x;
  energy = psd.e;
  maxEnergy = psd.m;
  SetGems(psd.g);
  SetCoins(psd.c);
  bcoins = psd.b;
  bgems = psd.q;
  timesStarted = psd.s;
  answerRate = psd.r;
  firstLoginTime = psd.f;
  lastLoginTime = psd.a;
  nextEnergyTime = psd.n;
  lastCloudSaveTime = psd.o;
  lastDailyRewardGivenTime = psd.d;
  // Not part of the record, so it starts from 0 on each load.
  day = 0;
  nVideosEnergy = psd.w;
  nextEnergyVideoTime = psd.z;
  for (const int offer : psd.u) one_time_offers_bought.push_back(static_cast<ShopEntryId>(offer));
  coinsFromButterflies = psd.k;
  coinsFromBirds = psd.j;
  matchesAny = psd.ma;
  matches4 = psd.m4;
  matches5 = psd.m5;
  matches6 = psd.m6;
  matches7 = psd.m7;
  nAbilityTapAndHold = psd.ah;
  answerRateTime = psd.rt;
  // Comes last because it works from the energy, its maximum and the next energy time restored
  // above.
  CheckEnergy();
}

}  // namespace fern
