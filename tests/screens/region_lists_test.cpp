/*
 * Checks the lists that lead from regions and items to missions and jobs: the paged region screen,
 * the scrolling list of regions, a single region card and the window of jobs that drop an item.
 * The list and the window are put up directly by the fixture's helpers, without the taps that lead
 * to them in play. Tests then tap or swipe and look at which screen opens and what GameControl
 * holds.
 */
#include "battle/job.h"
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/jobs_log.h"
#include "screens/world/events_renderer.h"
#include "screens/world/region_renderer.h"
#include "screens/world/where_renderer.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using testing::IsSupersetOf;

class RegionLists : public OnScreen {
 protected:
  void ShowRegions() {
    // The list is spawned on the manager's own node and not set as the active screen, so the
    // screen already there has to be hidden by hand.
    mcm->go_scr_active->Hide();
    mcm->node->Spawn<EventsRenderer>(EventsRenderer::LAYOUT)->Reset();
    game.Tick();
  }

  void ShowWhere(ChallengeType type) {
    mcm->ShowModal<WhereRenderer>(ScreenId::Where)->Init(Challenge(type, 0), ItemId::apple_red);
    game.Wait(0.3);
  }

  Driver& game = LaunchVeteran();
};

TEST_F(RegionLists, TheRegionScreenCountsPagesButKeepsToTheActiveMission) {
  GameControl::activeMissionId = MissionId::arid;
  mcm->SetActive(ScreenId::Region);
  game.Tick();
  // A swipe of 500 units is too short to turn the page, so there is still no way back. The next
  // one, of 1050, turns to page 2, and the button to page 3.
  game.Swipe({1200, 500}, {700, 500});
  EXPECT_FALSE(game.Find("btn_previous_page"));
  game.Swipe({1300, 500}, {250, 500});
  game.Tap("btn_next_page");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"3/5", "Savanna"}));
  // Whatever page the count has reached, the mission that opens is the one in activeMissionId.
  game.Tap("mission");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Path));
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(GetStringFUC("M_ARID")));
}

TEST_F(RegionLists, TheListShowsBonusesOnATapAndScrollsToTheFirstRegion) {
  ShowRegions();
  game.Tap("btn_region#2");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"+25%", "\u221240%"}));
  game.Tap(CANVAS_CENTRE);
  EXPECT_FALSE(game.Find("cnv_event_info"));

  // The drag starts on a region, where a tap would open its bonuses; it must scroll the list and
  // open nothing.
  const Vec2 onRegion = Driver::CentreOf(*game.Find("btn_region#2"));
  game.Swipe(onRegion, onRegion + Vec2{0, 1400});
  EXPECT_FALSE(game.Find("cnv_event_info"));
  game.Tap("mission#4");
  EXPECT_TRUE(game.Find("Forest_10"));
  EXPECT_FALSE(game.Find("go_scr_events"));
}

TEST_F(RegionLists, ARegionCardOpensItsFirstMission) {
  mcm->go_scr_active->Spawn<RegionCardRenderer>("prefabs/prf_region_card", Vec2{0, 500})->Init(RegionId::swamp);
  game.Tick();
  game.Tap("btn_card_region");
  EXPECT_TRUE(game.Find("Swamp_10"));
}

TEST_F(RegionLists, TheWhereWindowLeadsToAJobThatDropsTheItem) {
  // This kind of challenge lists no jobs for the same item for which Collect lists several.
  ShowWhere(ChallengeType::CollectAndGive);
  EXPECT_FALSE(game.Find("where_job"));
  ShowWhere(ChallengeType::Collect);
  game.Tap("where_job#5");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));
  EXPECT_FALSE(mcm->IsModalOpen());
  EXPECT_TRUE(Contains(GameControl::activeJob->plane.itemIds, ItemId::apple_red));
}

TEST_F(RegionLists, NothingBreaksWithNoRegionOrJobOpen) {
  // With both emptied, the swipes matter as much as the screens: they page and scroll where there
  // is nothing to show.
  GameControl::activeRegions.clear();
  *GameControl::jobsLog = {};
  mcm->SetActive(ScreenId::Region);
  game.Swipe({1300, 500}, {250, 500});
  EXPECT_FALSE(game.Find("mission"));
  ShowRegions();
  game.Swipe({768, 500}, {768, 1500});
  ShowWhere(ChallengeType::Collect);
  EXPECT_TRUE(game.Find("txt_none"));
}

}  // namespace
}  // namespace fern
