/*
 * Adds the stops for the home screen, from the first launch to the seasonal event, and for the
 * profile, help and exit windows. A stop that needs another day, player record or interaction sets
 * it first and then opens the screen, which takes it up as it appears.
 */
#include "meta/player.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "playtest/tour.h"
#include "shell/dialogs/exit_renderer.h"
#include "shell/dialogs/simple_help.h"
#include "shell/home/interaction_manager.h"

namespace fern {
namespace {

void Agree(Driver& game) {
  game.Wait(1);
  game.Tap("btn_accept");
  game.Wait(1);
}

void ComeBackOn(Driver& game, CalendarTime day) {
  // The jump is the distance from the present: from 10 June at 12 to 24 December at 9 it is 196
  // days and 21 hours. Home is then opened anew, to show that day.
  game.JumpClock(Utc(day) - game.clock.Now());
  mcm->SetActive(ScreenId::Home);
  game.Tick();
}

void WaitForTheButterfly(Driver& game) {
  const auto isInSight = [&] {
    const Node* butterfly = game.Find("home_butterfly");
    // In sight means less than 100 units to either side of the middle. The node may be absent, and
    // is looked for again at each tick.
    return butterfly && std::abs(butterfly->position.x) < 100;
  };
  while (!isInSight()) game.Tick();
}

SimpleHelp* Help() { return mcm->ShowHelp()->Get<SimpleHelp>(); }

void AddFirstStartStops(Tour& tour) {
  tour.AddFresh("home_agreement", [](Driver&) {});
  tour.AddFresh("home_agreement_with_links", SetLinks);
  tour.AddFresh("home_welcome", Agree);
  tour.Add("home_title", [](Driver& game) {
    GameControl::player->nAbilityTapAndHold = 0;
    // The changed count has to be saved, or the restart would bring back the old one.
    GameControl::SavePlayer();
    game.Restart();
  });
  tour.Add("talk_in_battle", [](Driver& game) {
    GameControl::activeInteractionId = InteractionId::Welcome_Instructions_1;
    StartBattleOnScreen(JobId::Forest_10);
    game.Wait(2);
    game.Tap(CANVAS_CENTRE);
  });
  tour.Add("home_first_pack", [](Driver&) {
    GameControl::activeInteractionId = InteractionId::BuyFirstPack;
    mcm->SetActive(ScreenId::Home);
  });
}

}  // namespace

void AddHomeStops(Tour& tour) {
  AddFirstStartStops(tour);
  tour.Add("home", [](Driver& game) {
    game.Wait(60);
    WaitForTheButterfly(game);
  });
  tour.Add("home_event", [](Driver& game) {
    ComeBackOn(game, {2025, 12, 24, 9});
    game.Tap("go_creature_0/body");
  });
  tour.Add("home_event_window", [](Driver& game) {
    ComeBackOn(game, {2025, 12, 24, 9});
    game.Tap("btn_event");
  });
  tour.Add("profile", [](Driver& game) { game.Tap("btn_player"); });
  tour.Add("help_attribute", [](Driver&) { Help()->Init(AttributeId::mp); });
  tour.Add("help_family", [](Driver&) { Help()->Init(CreatureFamily::Mustelids); });
  tour.Add("exit", [](Driver&) { mcm->ShowModal<ExitRenderer>(ScreenId::Exit)->Init(); });
}

}  // namespace fern
