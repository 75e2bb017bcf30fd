/*
 * Settles a finished battle: it updates the team's counts, pays the player, opens what follows on
 * the path after a win, and publishes the result. SettleBattle runs the steps in that order, and
 * its helpers share the global player and jobs log. A loss pays only the job's coins and opens
 * nothing.
 */
#include "meta/settle_battle.h"

#include "battle/game.h"
#include "meta/challenges.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"

namespace fern {
namespace {

using GameControl::jobsLog;
using GameControl::player;

// Compares the last payment with the start of the local day: after one at 23:50, a win at 00:10 is
// paid again, but another at 09:00 that morning is not.
bool PayFirstWinOfTheDay() {
  const LocalTime lastPaid = GameControl::Zone().ToLocal(player->lastDailyRewardGivenTime);
  if (lastPaid >= StartOfDay(GameControl::LocalNow())) return false;
  player->lastDailyRewardGivenTime = GameControl::Now();
  player->AddCoins(FIRST_WIN_OF_THE_DAY_COINS);
  return true;
}

void Announce(const char* event, const Job& job) {
  GameControl::UpdateTopBar();
  GameControl::Online().LogEvent(event, "scenario", ScenarioName(job));
}

// Pays a won battle. True when it was the first win of the day.
bool ResultOK(Game& game) {
  player->AddXp(game.score.xp);
  // The whole team in use learns, those that left the battle included.
  game.leveledUp = GameControl::team->AddGameXp();
  GameControl::SaveDen();

  Job& job = *game.job;
  // Added to the job before its coins are paid out, so that the payment includes it: 3 rounds left
  // at level 1 bring 3 * (1 + 1) = 6 coins.
  if (job.roundsLeft > 0) job.AddCoins(job.roundsLeft * (job.level + 1));
  player->AddCoins(job.coins);
  player->GainEnergy();
  const bool dailyReward = PayFirstWinOfTheDay();
  Announce("result_ok", job);
  return dailyReward;
}

void ResultNOK(const Job& job) {
  player->AddCoins(job.coins);
  Announce("result_nok", job);
}

// Returns the missions that it opened.
std::vector<MissionId> AdvancePath(const Job& job) {
  // A job that is not open leads nowhere. It can be replayed after a cloud copy with less progress was taken.
  if (!jobsLog->Find(job.id)) return {};

  // Other missions are considered only when no job follows this one. The result lists missions, so
  // opening a job still returns it empty.
  if (const JobId next = MissionFactory::JobAfter(job.id); next != JobId::none) {
    if (jobsLog->Open(next)) {
      GameControl::SaveJobsLog();
      Challenges::CreditPathStep();
    }
    return {};
  }

  std::vector<MissionId> unlocked;
  if (!MissionFactory::CanUnlock(job.missionId)) return unlocked;
  for (const MissionId mission : MissionFactory::GetMission(job.missionId).unlocksMissions) {
    // Winning the same job again finds its missions active, so they are neither credited nor
    // returned a second time.
    if (MissionFactory::IsActive(mission)) continue;
    MissionFactory::UnlockMission(mission);
    Challenges::CreditPathStep();
    unlocked.push_back(mission);
  }
  return unlocked;
}

void Publish() {
  OnlineServices& online = GameControl::Online();
  if (!online.IsSignedIn()) return;
  online.SaveToCloud();
  ReportMatches();
}

}  // namespace

void ReportMatches() {
  OnlineServices& online = GameControl::Online();
  if (!online.IsSignedIn()) return;
  online.ReportScore(Leaderboard::MATCHES, player->matchesAny);
  online.ReportScore(Leaderboard::MATCHES_4, player->matches4);
  online.ReportScore(Leaderboard::MATCHES_5, player->matches5);
  online.ReportScore(Leaderboard::MATCHES_6, player->matches6);
  online.ReportScore(Leaderboard::MATCHES_7, player->matches7);
}

BattleResult SettleBattle(Game& game) {
  // Lives until the function returns, so the saves below, those in the helpers and the publishing
  // all fall within its scope.
  const GameControl::SaveTogether together;
  game.gameState = GameState::Results;
  game.team.IncPlayed();
  game.team.UpdateKOs();
  GameControl::SaveDen();
  GameControl::SavePlayer();

  BattleResult result = {.won = game.job->IsWon()};
  if (result.won) {
    GameControl::SaveJobsLog();  // the difficulty won and the record, which the battle noted
    game.backpack.SaveToInventory();
    result.dailyReward = ResultOK(game);
    result.unlockedMissions = AdvancePath(*game.job);
  } else {
    ResultNOK(*game.job);
  }
  Publish();
  return result;
}

// Returns the next job even when it was open already, and none when this one is not won or nothing
// follows it. Unlike AdvancePath, it credits no path step.
JobId OpenJobAfter(JobId jobId) {
  const JobId next = jobsLog->IsWon(jobId) ? MissionFactory::JobAfter(jobId) : JobId::none;
  if (next != JobId::none && jobsLog->Open(next)) GameControl::SaveJobsLog();
  return next;
}

std::string ScenarioName(const Job& job) { return NameOf(job.id) + "_" + std::to_string(job.level); }

}  // namespace fern
