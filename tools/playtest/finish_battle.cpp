/*
 * Reaches the battle on screen through `mcm` and plays it with taps and swipes, following either
 * the hint or a bot. The lookups fetch the scene afresh on each call. PlayOnScreenUntil is the
 * common loop, and FinishBattle runs it with the battle's result as the goal, turning a false
 * return into an exception.
 */
#include "playtest/finish_battle.h"

#include "screens/battle/battle_scene.h"
#include "screens/battle/game_renderer.h"

namespace fern {
namespace {

// Far longer than any battle takes.
constexpr int MAX_TICKS = 20 * 60 * TICKS_PER_SECOND;
constexpr double RESULT_SECONDS = 1;

}  // namespace

BattleScene& SceneOnScreen() {
  BattleScene* scene = mcm->Get<GameRenderer>(ScreenId::Game)->Scene();
  if (!scene || !scene->IsShown()) throw std::runtime_error("no battle is on screen");
  return *scene;
}

BattleFlow& FlowOnScreen() { return SceneOnScreen().Flow(); }

BattleFlow* UncoveredBattle() {
  // These checks come first because FlowOnScreen throws when there is no shown scene.
  if (!mcm->IsActive(ScreenId::Game) || !mcm->go_scr_active->IsShown() || mcm->IsModalOpen()) return nullptr;
  return &FlowOnScreen();
}

void StartBattleOnScreen(JobId job, int level) {
  ChooseJob(job, level);
  mcm->SetActive(ScreenId::Game);
}

void SwipeUntilAWindowOpens(Driver& driver) {
  constexpr int PATIENCE_SECONDS = 600;
  for (int second = 0; second < PATIENCE_SECONDS && !mcm->IsModalOpen(); ++second) {
    if (FlowOnScreen().AwaitsAcknowledgement()) driver.Tap(CANVAS_CENTRE);
    // Asked after the tap, which may have brought the battle to a move within the same round.
    if (FlowOnScreen().AwaitsMove()) {
      const auto [from, to] = FlowOnScreen().GetGame().m3ai.ChooseMove().value().move;
      driver.Swipe(SceneOnScreen().Board().CentreOf(from), SceneOnScreen().Board().CentreOf(to));
    }
    driver.Wait(1);
  }
}

bool PlayOnScreenUntil(Driver& driver, BattleBot& bot, const std::function<bool()>& done) {
  for (int ticks = 0; !done(); ++ticks) {
    // `done` has been asked by now, so a goal that waits for the result returns true, not false.
    // The limit counts turns of the loop; ticks spent inside taps are extra.
    if (ticks > MAX_TICKS || FlowOnScreen().Result()) return false;
    if (mcm->IsActive(ScreenId::Speed)) {
      driver.Tap("btn_ok");
    } else if (mcm->ModalId() == ScreenId::Interaction) {
      driver.Tap(CANVAS_CENTRE);
    } else if (mcm->IsModalOpen()) {
      throw std::runtime_error("the battle waits for the window " + NameOf(mcm->ModalId()));
    } else {
      bot.Act();
    }
    driver.Tick();
  }
  return true;
}

void Driver::FinishBattle() {
  BattleFlow& flow = FlowOnScreen();
  BattleBot bot(flow);
  if (!PlayOnScreenUntil(*this, bot, [&flow] { return flow.Result().has_value(); })) {
    throw std::runtime_error("the battle is stuck in " + NameOf(flow.GetGame().subState));
  }
  Wait(RESULT_SECONDS);
}

}  // namespace fern
