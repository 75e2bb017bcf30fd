/*
 * Adds the stops for the collection, the team editor and the ways to swap a creature. The helpers
 * go straight to a screen through mcm, then give it a tick before they tap or press anything on
 * it. What a stop needs from the den or the active job is looked up when the stop runs, since each
 * one has a game of its own.
 */
#include "engine/input.h"
#include "meta/den.h"
#include "playtest/tour.h"
#include "screens/collection/creature_select.h"
#include "screens/collection/team_editor.h"
#include "shell/widgets/creature_renderer.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

using GameControl::den;

void OpenCollection(Driver& game, std::string_view button = "") {
  mcm->CloseModal();  // A fresh install opens on the agreement.
  mcm->SetActive(ScreenId::Creatures);
  game.Tick();
  if (!button.empty()) game.Tap(button);
}

void OpenEditor(Driver& game, JobId job) {
  mcm->CloseModal();
  // Must come before the editor is set up, as Init is given the active job.
  GameControl::SetActiveJob(job);
  mcm->SetActive<TeamEditor>(ScreenId::Team)->Init(*GameControl::activeJob);
  game.Tick();
}

void OpenFan(int position) {
  CreatureRenderer* figure = nullptr;
  mcm->go_scr_active->Walk([&](Node& shown, const Placement&) {
    auto* found = shown.TryGet<CreatureRenderer>();
    // The walk does not stop at a match, so the last figure found in that position is the one
    // used. With none, the exception makes the tour report this stop and go on to the next.
    if (found && found->ci->position == position) figure = found;
  });
  if (!figure) throw std::runtime_error("the home screen has no figure in that place");
  figure->ShowSwap();
}

void AddListStops(Tour& tour) {
  tour.Add("collection", [](Driver& game) { OpenCollection(game); });
  tour.AddFresh("collection_new", [](Driver& game) { OpenCollection(game); });
  tour.Add("collection_filtered", [](Driver& game) { OpenCollection(game, "btn_habitat"); });
  tour.Add("collection_order", [](Driver& game) { OpenCollection(game, "btn_order"); });
  tour.Add("collection_colors", [](Driver& game) {
    OpenCollection(game, "btn_color");
    // The button opens a window, which needs this long to spring up before its own buttons are
    // tapped.
    game.Wait(0.3);
    game.Tap("btn_green");
  });
  tour.Add("collection_species", [](Driver& game) {
    OpenCollection(game, "btn_species");
    game.Wait(0.3);
    game.Tap("btn_canids");
    game.Tap("btn_felines");
  });
}

void AddTeamStops(Tour& tour) {
  tour.Add("team", [](Driver& game) { OpenEditor(game, JobId::Cold_50); });
  tour.AddFresh("team_new", [](Driver& game) { OpenEditor(game, JobId::Forest_10); });
  tour.Add("team_drag", [](Driver& game) {
    OpenEditor(game, JobId::arid_70);
    game.stage().input().Press(Driver::CentreOf(*game.Find("pnl_scroll_back/slot#0")));
    game.Tick();
    // The press is never released, so the picture shows the creature in mid-drag.
    game.stage().input().Move({760, 900});
  });
  for (int position = 0; position < Team::MAX_SIZE; ++position) {
    // The position is captured by value, since the loop is over by the time the stop runs.
    tour.Add("swap_fan_" + std::to_string(position), [position](Driver&) { OpenFan(position); });
  }
  tour.Add("swap_carousel", [](Driver&) {
    mcm->SetActive<CreatureSelect>(ScreenId::Creature_Select)
        ->InitCreatureChange(den->FindCreature(VETERAN_READY_CARD));
  });
}

}  // namespace

void AddCardStops(Tour& tour) {
  AddListStops(tour);
  AddTeamStops(tour);
}

}  // namespace fern
