/*
 * Keeps the player's balances, energy, experience and match counts. Coins and gems go through Sum,
 * which stops at the limits of int, and then through Split into their two stored parts. Energy is
 * not ticked by a timer: CheckEnergy works out from the clock what has come due since it was last
 * asked.
 */
#include "meta/player.h"

#include <algorithm>
#include <limits>

#include "meta/game_control.h"

namespace fern {
namespace {

constexpr float COINS_SPLIT = 3.9f;
constexpr float GEMS_SPLIT = 3.7f;
constexpr int SECOND_LEVEL_XP = 100;
// 100 shifted left by 56 is about 7.2e18, which still fits below the 64-bit limit of about 9.2e18.
constexpr int MAX_DOUBLINGS = 56;  // Any more would overflow even 64 bits.
constexpr Minutes ENERGY_STEP{Player::NEXT_ENERGY_MINUTES};

// Stops at the ends of int, so that a fortune never turns into a debt.
int Sum(int total, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, Limits::min(), Limits::max()));
}

// The second part is the remainder, so the two always add up to the total whatever the float
// division rounds to: 100 coins become 25 and 75.
void Split(int total, float divisor, int& first, int& second) {
  first = static_cast<int>(static_cast<float>(total) / divisor);
  second = total - first;
}

}  // namespace

void Player::SetCoins(int coins) { Split(coins, COINS_SPLIT, coins1, coins2); }

void Player::SetGems(int gems) { Split(gems, GEMS_SPLIT, gems1, gems2); }

void Player::AddCoins(int c) {
  SetCoins(Sum(GetCoins(), c));
  GameControl::SavePlayer();
}

void Player::AddGems(int g) {
  SetGems(Sum(GetGems(), g));
  GameControl::SavePlayer();
}

void Player::AddButterflyCoins(int c) {
  coinsFromButterflies += c;
  AddCoins(c);
  if (!GameControl::Online().IsSignedIn()) return;
  GameControl::Online().ReportScore(Leaderboard::BUTTERFLIES, coinsFromButterflies);
  GameControl::SaveToCloud();
}

int Player::CheckEnergy() {
  const Instant now = GameControl::Now();
  if (now < nextEnergyTime) return energy;
  // The 1 counts the point due at nextEnergyTime itself. When 45 minutes have passed since then,
  // 45 / 20 + 1 gives 3 points, and the next time moves on by 60 minutes to 15 minutes from now,
  // so no waiting time is lost.
  const int64_t due = (now - nextEnergyTime) / ENERGY_STEP + 1;
  energy = static_cast<int>(std::min<int64_t>(energy + due, maxEnergy));
  nextEnergyTime += due * ENERGY_STEP;
  return energy;
}

void Player::UseEnergy() {
  // The wait starts with the first point spent from a full store. Later spending leaves a running
  // wait alone.
  if (energy == maxEnergy) nextEnergyTime = GameControl::Now() + ENERGY_STEP;
  energy = std::max(energy - 1, 0);
  GameControl::SavePlayer();
}

void Player::GainEnergy(int e) {
  energy = std::min(energy + e, maxEnergy);
  GameControl::SavePlayer();
}

void Player::AddXp(int gained) { xp = Sum(xp, gained); }

int Player::GetLevel() const {
  // With 250 experience, level 3 is reached at 200 but level 4 needs 400. The loop ends because
  // the thresholds double until they exceed any int.
  int level = 1;
  while (xp >= XpLevel(level + 1)) ++level;
  return level;
}

int64_t Player::XpLevel(int l) { return l < 2 ? 0 : int64_t{SECOND_LEVEL_XP} << std::min(l - 2, MAX_DOUBLINGS); }

void Player::UpdateMatches(int n) {
  ++matchesAny;
  if (n == 4) ++matches4;
  if (n == 5) ++matches5;
  if (n == 6) ++matches6;
  if (n >= 7) ++matches7;
}

}  // namespace fern
