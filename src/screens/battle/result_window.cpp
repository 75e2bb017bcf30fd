/*
 * Wires the buttons shared by both result windows and leads on to the next job, the same one or
 * home, each time by way of LeaveBattle.
 */
#include "screens/battle/result_window.h"

#include "battle/match3_sim.h"

namespace fern {

void ResultWindow::OnCreate() {
  OnClick("spr_btn_next", &ResultWindow::PlayNext);
  OnClick("spr_btn_replay", &ResultWindow::Replay);
  OnClick("spr_btn_home", &ResultWindow::GoHome);
}

void ResultWindow::ShowJob(const Job& job, JobId nextJob) {
  heading->Show(job);
  nextJob_ = nextJob;
  spr_btn_next->SetShown(nextJob != JobId::none);
}

void ResultWindow::Replay() { Brief(GameControl::game->job->id); }

void ResultWindow::GoHome() {
  LeaveBattle();
  mcm->SetActive(ScreenId::Home);
}

// The id is passed by value because LeaveBattle drops the game it may have come from.
void ResultWindow::Brief(JobId jobId) {
  LeaveBattle();
  GameControl::SetActiveJob(jobId);
  mcm->SetActive(ScreenId::Objectives);
}

void ResultWindow::LeaveBattle() {
  mcm->CloseModal();
  mcm->Get<Screen>(ScreenId::Game)->CleanUp();
  GameControl::game.reset();
}

}  // namespace fern
