/*
 * Fills the window after a defeat from the game that has just ended: the job and its successor,
 * the hero in worn clothes, the reason and the coins. Reset reads the current game, so it must run
 * before LeaveBattle lets that go.
 */
#include "screens/battle/result_nok_renderer.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "shell/widgets/stack_down.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

// The score is tested first: 80 of 100 gives "80/100" even with no rounds left. An empty result
// hides the label.
std::string WhyLost(const Game& game) {
  const Job& job = *game.job;
  if (job.score < job.minScore) return fmt::format("{}/{}", job.score, job.minScore);
  if (job.roundsLeft == 0 && job.type == JobType::None) return GetString("RESULT_NOK_OUT_OF_MOVES");
  if (job.roundsLeft > 0 && game.team.IsEliminated()) return GetString("RESULT_NOK_TEAM_KO");
  return "";
}

}  // namespace

void ResultNokRenderer::OnCreate() {
  ResultWindow::OnCreate();
  OnClick("btn_path", &ResultNokRenderer::GoPath);
}

void ResultNokRenderer::Reset() {
  const Game& game = *GameControl::game;
  const JobId next = MissionFactory::JobAfter(game.job->id);
  // The next job is offered only if the log already has it.
  ShowJob(*game.job, GameControl::jobsLog->Find(next) ? next : JobId::none);

  picture->Show(Den::HERO, GameControl::den->WornClothes(Den::HERO));
  txt_explanation->SetText(WhyLost(game));
  txt_explanation->SetShown(!txt_explanation->text().empty());
  pnl_coins->SetShown(game.job->coins > 0);
  txt_coins->SetText(fmt::format("+{}", game.job->coins));
  StackDown(*spr_window);
}

void ResultNokRenderer::GoPath() {
  LeaveBattle();
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(GameControl::activeMissionId);
}

}  // namespace fern
