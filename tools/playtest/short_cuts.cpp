/*
 * Brings the game to a briefing, an open battle or the end of one by setting its state directly,
 * with just enough play or waiting for the screen to follow. ConcludeBattle needs a battle already
 * open, as it writes into the current job.
 */
#include "playtest/short_cuts.h"

#include "battle/match3_sim.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "playtest/finish_battle.h"

namespace fern {

void ShowBriefing(Driver& game, JobId id, int level) {
  ChooseJob(id, level);
  mcm->SetActive(ScreenId::Objectives);
  game.Tick();
}

void OpenBattle(Driver& game, JobId id, int level) {
  StartBattleOnScreen(id, level);
  BattleBot bot(FlowOnScreen());
  PlayOnScreenUntil(game, bot, [] { return mcm->IsActive(ScreenId::Speed) || FlowOnScreen().AwaitsMove(); });
}

void ConcludeBattle(Driver& game, bool won) {
  constexpr double UNTIL_THE_WINDOW = 1.2;
  if (mcm->IsActive(ScreenId::Speed)) game.Tap("btn_ok");
  Job& job = *GameControl::game->job;
  job.allTasksCompleted = won;
  // Raised for a lost battle too, and a higher score stays. The unlocked level below likewise
  // never falls: winning level 1 with 3 unlocked leaves 3.
  job.score = std::max(job.score, job.minScore);
  if (won) job.jobInfo->maxUnlockedLevel = std::max(job.jobInfo->maxUnlockedLevel, job.level);
  GameControl::game->gameState = GameState::Completed;
  game.Wait(UNTIL_THE_WINDOW);
}

void FillInLinks(Deployment& deployment) {
  deployment.site = "https://site.test";
  deployment.store = "https://store.test";
  deployment.supportAddress = "help@site.test";
}

void SetLinks(Driver& game) {
  FillInLinks(game.localServices().deployment);
  mcm->SetActive(mcm->ActiveId());
}

void SpendDailyReward() { GameControl::player->lastDailyRewardGivenTime = GameControl::Now(); }

}  // namespace fern
