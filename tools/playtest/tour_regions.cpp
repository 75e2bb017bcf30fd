/*
 * Adds the stops for the regions and for the window that tells where an item is found. As nothing
 * in the game opens them, each stop sets up its screen, window or single widget by hand.
 */
#include "meta/challenges.h"
#include "playtest/tour.h"
#include "screens/world/events_renderer.h"
#include "screens/world/region_renderer.h"
#include "screens/world/where_renderer.h"

namespace fern {
namespace {

void ShowRegions() {
  // The list is spawned beside the screens and not made active, so the screen on show has to be
  // hidden for it.
  mcm->go_scr_active->Hide();
  mcm->node->Spawn<EventsRenderer>(EventsRenderer::LAYOUT)->Reset();
}

void ShowWhere(ItemId itemId) {
  mcm->ShowModal<WhereRenderer>(ScreenId::Where)->Init(Challenge(ChallengeType::Collect, 0), itemId);
}

}  // namespace

// No control leads to any of these.
void AddRegionStops(Tour& tour) {
  tour.Add("region", [](Driver&) { mcm->SetActive(ScreenId::Region); });
  tour.Add("region_card", [](Driver&) {
    mcm->go_scr_active->Spawn<RegionCardRenderer>("prefabs/prf_region_card", Vec2{0, 500})->Init(RegionId::swamp);
  });
  tour.Add("regions", [](Driver&) { ShowRegions(); });
  tour.Add("regions_info", [](Driver& game) {
    ShowRegions();
    game.Tick();
    game.Tap("btn_region#2");
  });
  tour.Add("where", [](Driver&) { ShowWhere(ItemId::apple_red); });
  tour.Add("where_nowhere", [](Driver&) { ShowWhere(ItemId::butterfly_morpho); });
  tour.Add("where_item", [](Driver&) {
    // The widget is spawned without ShowModal, so the canvas that holds it must be shown here.
    GameControl::cnv_modal->Show();
    GameControl::cnv_modal->Spawn<WhereItemRenderer>(WhereItemRenderer::LAYOUT)->Init(ItemId::apple_red);
  });
}

}  // namespace fern
