/*
 * On a yes, silences, cleans up and hides the battle screen, drops the game and its job, and only
 * then shows the home screen and reports the matches.
 */
#include "shell/dialogs/exit_renderer.h"

#include "meta/settle_battle.h"

namespace fern {

void ExitRenderer::OnCreate() {
  OnClick("btn_yes", &ExitRenderer::ClickedYes);
  OnClick("btn_no", &ExitRenderer::ClickedNo);
}

void ExitRenderer::ClickedYes() {
  mcm->StopSounds();
  Screen* battle = mcm->Get<Screen>(ScreenId::Game);
  battle->CleanUp();
  battle->node->Hide();
  GameControl::game.reset();
  GameControl::activeJob.reset();
  mcm->CloseModal();
  mcm->SetActive(ScreenId::Home);
  ReportMatches();
}

}  // namespace fern
