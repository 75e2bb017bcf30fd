#pragma once

#include <string>
#include <vector>

#include "core/world_ids.h"

namespace fern {

class Game;
struct Job;

constexpr int FIRST_WIN_OF_THE_DAY_COINS = 150;

// What the windows after a battle have to show. The coins earned are in the job, and who levelled up in the game.
struct BattleResult {
  bool won = false;
  bool dailyReward = false;                 // The first win of the day was paid.
  std::vector<MissionId> unlockedMissions;  // Announced before the won window.
};

// Books a finished battle, once: games and rests, loot, experience, coins, energy, the next job or mission, the path
// challenges. Saves all of it, uploads, and reports to the leaderboards and to analytics.
BattleResult SettleBattle(Game& game);

// Sends the five match counters to their leaderboards, if the player is signed in.
void ReportMatches();

// The job that the won window offers after this one, opened if need be. None after a mission's last job, and when
// the live log does not hold this one as won, as happens when a cloud copy is taken under that window.
JobId OpenJobAfter(JobId jobId);

// How analytics names a job at its difficulty: "Forest_10_0".
std::string ScenarioName(const Job& job);

}  // namespace fern
