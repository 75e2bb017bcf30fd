/*
 * Takes a veteran without energy through the ways to get more, by video, by coins or by waiting,
 * and then checks the pack video and the announcement of an update. The local services for videos
 * and updates can be told to fail or to take their time, which decides what a tap on the screen
 * does. Restarts show which results were saved.
 */
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "shell/services/video_help_renderer.h"
#include "shell/shop_screen.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::player;
using testing::Contains;
using testing::IsSupersetOf;

// Waiting this long plays a video to its end.
constexpr double WHOLE_VIDEO_SECONDS = 6;

class NoEnergy : public OnScreen {
 protected:
  // Leaves the window about missing energy open over the briefing. The player is saved first, so a
  // later restart starts from these figures.
  void TryToPlay(int coins = 0) {
    player->SetCoins(coins);
    player->energy = 0;
    player->nextEnergyTime = GameControl::Now() + Minutes{7};
    GameControl::SavePlayer();
    ShowBriefing(game, JobId::Forest_20);
    game.Tap("btn_play");
    ASSERT_EQ(mcm->ModalId(), ScreenId::No_Energy);
  }

  Driver& game = LaunchVeteran();
};

TEST_F(NoEnergy, OnlyAVideoWatchedToItsEndGivesAPoint) {
  TryToPlay();
  // The video loaded earlier still plays; the failure concerns the next one, so after leaving this
  // video none is ready.
  game.localServices().videos.load.fails = true;
  game.Tap("btn_video");
  game.Wait(1);
  game.Tap("btn_leave_video");
  game.Wait(WHOLE_VIDEO_SECONDS);
  EXPECT_EQ(player->energy, 0);

  game.localServices().videos.load.fails = false;
  game.Tap("btn_video");
  EXPECT_FALSE(game.Find("btn_leave_video")) << "that tap only asks for a video to be loaded";
  game.Tap("btn_video");
  game.Wait(WHOLE_VIDEO_SECONDS);
  EXPECT_FALSE(mcm->IsModalOpen());
  game.Restart();
  EXPECT_EQ(player->energy, 1);
}

TEST_F(NoEnergy, BuyingStartsTheBattleIfTheCoinsAreThere) {
  // Starting the battle costs one point at once: one bought leaves 0, five bought leave 4.
  const struct {
    const char* button;
    int price, energyAfterStart;
  } offers[] = {{"btn_buy_1", 100, 0}, {"btn_buy_5", 400, 4}};
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.button);
    // One coin short must lead to a question and cost nothing.
    TryToPlay(offer.price - 1);
    game.Tap(offer.button);
    EXPECT_EQ(mcm->ModalId(), ScreenId::Confirm);
    EXPECT_EQ(player->GetCoins(), offer.price - 1);
    game.Tap("btn_no");

    TryToPlay(offer.price);
    game.Tap(offer.button);
    EXPECT_TRUE(mcm->IsActive(ScreenId::Game));
    game.Restart();
    EXPECT_EQ(player->GetCoins(), 0);
    EXPECT_EQ(player->energy, offer.energyAfterStart);
  }
}

TEST_F(NoEnergy, CountsDownAndClosesWhenThePointIsDue) {
  TryToPlay();
  // Of the seven minutes, 420 seconds, six are left; the tick takes the display just below that,
  // to 00:05.
  game.JumpClock(Seconds{414});
  game.Tick();
  EXPECT_THAT(game.VisibleTexts(), Contains(GetString("NEXT_ENERGY") + "00:05"));
  game.Wait(6);
  game.Tap("btn_play");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Game));
}

TEST_F(OnScreen, ThePackVideoOpensAPackOverTheShop) {
  Driver& game = LaunchVeteran();
  GameControl::ShopPacks();
  const auto offer = [&game] {
    mcm->ShowModal<VideoHelpRenderer>(ScreenId::Video_Help)->Init();
    game.Wait(0.5);
    return game.Find("pnl_window")->size.y;
  };
  const float height = offer();
  game.localServices().videos.load.fails = true;
  game.Tap("btn_watch");
  game.Wait(WHOLE_VIDEO_SECONDS);
  EXPECT_TRUE(mcm->IsPackScreenShown());
  EXPECT_EQ(mcm->scrBack, ScreenId::Shop);

  // On this day the window is 240 taller than the height measured before.
  game.clock.Set(Utc({2025, 12, 25}));
  EXPECT_EQ(offer(), height + 240);
  game.Tap("btn_watch");
  EXPECT_FALSE(game.Find("btn_leave_video"));
  EXPECT_THAT(log, IsSupersetOf({"event: btn_video_pack adsLoaded=1", "event: btn_video_pack adsLoaded=0"}));
}

TEST_F(OnScreen, AnUpdateIsAnnouncedOnceAVisitAndThenInstalled) {
  Driver& game = LaunchVeteran();
  LocalUpdateService& updates = game.localServices().updates;
  updates.download.delay = 15;
  updates.Announce(24);
  const auto visit = [&game] {
    game.Tap("btn_settings");
    game.Tap("btn_home");
  };
  // The step expression visits the settings and returns home after each round, which is what lets
  // the window appear again. The two rounds wait 12 seconds in all, less than the download's 15.
  for (int visits = 0; visits < 2; ++visits, visit()) {
    game.Wait(2);
    ASSERT_EQ(mcm->ModalId(), ScreenId::Updating);
    game.Tap("btn_ok");
    game.Wait(4);
    EXPECT_FALSE(mcm->IsModalOpen());
  }
  EXPECT_FALSE(updates.completed);

  // The download ends away from the home screen, and the update is installed there without another
  // question.
  game.Tap("btn_settings");
  game.Wait(4);
  EXPECT_TRUE(updates.completed);
  game.Tap("btn_home");
  game.Wait(2);
  EXPECT_FALSE(mcm->IsModalOpen());
}

}  // namespace
}  // namespace fern
