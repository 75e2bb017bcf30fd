/*
 * Runs the battle screen around one spawned scene: Reset builds it on a new simulation and CleanUp
 * destroys it. The menu, the help and the back button share one test, MayInterrupt, so that none
 * of them opens a window over a finished battle or a pending talk.
 */
#include "screens/battle/game_renderer.h"

#include "meta/game_control.h"
#include "screens/battle/battle_scene.h"
#include "shell/dialogs/exit_renderer.h"
#include "shell/home/interaction_manager.h"

namespace fern {
namespace {

InteractionId HelpFor(JobType type) {
  switch (type) {
    case JobType::GetDown: return InteractionId::Help_Get_Down;
    case JobType::fight_collect: return InteractionId::Help_Fight_Collect;
    case JobType::fight_ko: return InteractionId::Help_Fight_KO;
    case JobType::fight_tiles: return InteractionId::Help_Fight_Tiles;
    case JobType::Expand: return InteractionId::Help_Expand;
    case JobType::TwoTasks: return InteractionId::Help_Two_Tasks;
    case JobType::ThreeTasks: return InteractionId::Help_Three_Tasks;
    case JobType::Unbury: return InteractionId::Help_Unbury;
    default: return InteractionId::none;
  }
}

}  // namespace

void GameRenderer::OnCreate() {
  OnClick("btn_menu", &GameRenderer::ToggleMenu);
  OnClick("btn_help", &GameRenderer::ShowHelp);
}

void GameRenderer::Reset() {
  // The former scene has to go first, as scene_ can hold only one.
  CleanUp();
  const std::shared_ptr<Match3Sim> game = Match3Sim::Start();
  // A job type without a help talk has no help button either, so ShowHelp is not offered for it.
  btn_help->SetShown(HelpFor(game->job->type) != InteractionId::none);
  scene_ = node->Spawn("battle/scene");
  Scene()->Init(game);
}

void GameRenderer::CleanUp() { scene_.Destroy(); }

BattleScene* GameRenderer::Scene() const { return scene_ ? scene_->Get<BattleScene>() : nullptr; }

bool GameRenderer::MayInterrupt() const {
  return Scene() && !Scene()->Flow().Result() && !IsTalkPending() && mcm->IsActive(ScreenId::Game);
}

void GameRenderer::OnTick() {
  if (!Stage::Current().backPressed() || !MayInterrupt()) return;
  if (mcm->ModalId() == ScreenId::Exit) {
    mcm->CloseModal();
  } else if (!mcm->IsModalOpen() || mcm->ModalId() == ScreenId::GameMenu) {
    // Back also leads from the menu to the exit question, and a second press takes that question
    // away. Under other windows it does nothing.
    mcm->ShowModal<ExitRenderer>(ScreenId::Exit)->Init();
  }
}

void GameRenderer::ToggleMenu() {
  if (mcm->ModalId() == ScreenId::GameMenu) {
    // Closing does not ask MayInterrupt; only opening does.
    mcm->CloseModal();
  } else if (MayInterrupt()) {
    mcm->ShowModal(ScreenId::GameMenu);
  }
}

void GameRenderer::ShowHelp() {
  if (!MayInterrupt()) return;
  GameControl::activeInteractionId = HelpFor(Scene()->Flow().GetGame().job->type);
  PlayPendingTalk();
}

}  // namespace fern
