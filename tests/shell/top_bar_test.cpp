/*
 * Sets the player's energy, coins, gems and experience directly, then reads the labels of the top
 * bar, the shop, the save conflict window and the profile as the player would see them. Energy is
 * driven by the game's clock, which the tests let run, jump ahead or set back. The fixture's
 * helpers look at the game that it launched itself.
 */
#include "meta/cloud_copy.h"
#include "meta/player.h"
#include "shell/home/top_bar_manager.h"
#include "shell/services/save_game_conflict_renderer.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::player;
using testing::Contains;
using testing::IsSupersetOf;

class TopBar : public OnScreen {
 protected:
  std::string Text(std::string_view name) { return game.Find(name)->Get<Label>()->text(); }

  // The time is set before the screen is shown, so the labels start from these values.
  void ShowWithEnergy(int energy, Duration nextPointIn) {
    player->energy = energy;
    player->nextEnergyTime = GameControl::Now() + nextPointIn;
    mcm->SetActive(ScreenId::Home);
  }

  Driver& game = LaunchVeteran();
};

TEST_F(TopBar, TheLastEnergyPointCountsDownAndIsSaved) {
  ShowWithEnergy(4, Seconds{30});
  EXPECT_EQ(Text("txt_energy"), "4   0:30");
  // Stops half a second before the point is due, then passes it, so a point given too early or too
  // late is caught.
  game.Wait(29.5);
  EXPECT_EQ(player->energy, 4);
  game.Wait(1);
  EXPECT_EQ(Text("txt_energy"), "5");

  game.Tap("btn_energy");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home)) << "there is nothing to buy";
  // Ten minutes back lies before the moment the point was granted; the restart must still read 5
  // from the file.
  game.JumpClock(-Minutes{10});
  game.Restart();
  EXPECT_EQ(player->energy, 5);
}

TEST_F(TopBar, AClockSetBackADayStillBringsTheNextPointWithinTwentyMinutes) {
  ShowWithEnergy(3, Minutes{5});
  // The next point would now be a day and five minutes away. The wait is cut to one full interval,
  // 20 minutes.
  game.JumpClock(-Days{1});
  game.Wait(1);
  EXPECT_EQ(Text("txt_energy"), "3   20:00");
  game.Wait(20 * 60);
  EXPECT_EQ(player->energy, 4);
}

TEST_F(TopBar, EveryPointThatCameDueWhileTheMachineSleptIsGranted) {
  ShowWithEnergy(0, Minutes{5});
  // Points fall due after 5, 25 and 45 minutes, which makes 3, and the next after 65. With the
  // jump and the wait 50 minutes and 1.5 seconds have passed, so 14:58.5 remain, shown as 14:58.
  game.JumpClock(Minutes{50} + Duration{Seconds{1}} / 2);
  game.Wait(1);
  EXPECT_EQ(Text("txt_energy"), "3   14:58");
}

TEST_F(TopBar, TheCountersFollowThePlayer) {
  player->xp = 150;
  ShowWithEnergy(5, Minutes{1});
  EXPECT_EQ(Text("txt_player_level"), "2");
  EXPECT_EQ(Text("txt_energy"), "5");

  player->xp = 400;
  player->energy = 1;
  // Shown as 123.45K: the figure is cut after two decimals, not rounded up to 123.46K.
  player->SetCoins(123456);
  player->SetGems(1000);
  GameControl::UpdateTopBar();
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"4", "1   1:00", "123.45K", "1000"}));

  // At their widest the counters still keep clear of the star.
  const auto bounds = [&](std::string_view name) { return game.Find(name)->WorldMap().Bounds(game.Find(name)->Box()); };
  EXPECT_LT(bounds("btn_player").max.x, bounds("btn_energy").min.x);
}

// The largest that a save may hold, on the narrowest display and in the language with the longest marks.
TEST_F(TopBar, TheLargestFiguresFitTheTopBarTheShopAndTheSaveConflict) {
  for (const PixelSize size : {PixelSize{432, 960}, PixelSize{1080, 1920}}) {
    // Each launch replaces the game behind the globals, so the figures are set anew for each
    // display.
    Driver& rich = LaunchVeteran({.language = "ru", .size = size});
    player->SetCoins(std::numeric_limits<int>::max());
    player->SetGems(std::numeric_limits<int>::max());
    player->energy = player->maxEnergy = 1'000'000'000;
    mcm->SetActive(ScreenId::Home);
    rich.Tick();
    EXPECT_THAT(rich.VisibleTexts(), IsSupersetOf({"2\u00A0147,48\u041C", "1\u00A0000,00\u041C"}));
    rich.Tap("btn_gems");
    rich.Tick();
    EXPECT_THAT(rich.VisibleTexts(), IsSupersetOf({"2\u00A0147,48\u041C", "1\u00A0000,00\u041C"}));
    // Where two copies are compared, every digit counts.
    mcm->ShowModal<SaveGameConflictRenderer>(ScreenId::Save_Game_Conflict)
        ->Init(CloudCopy::FromBytes(CloudCopy::ToBytes()).value());
    rich.Tick();
    EXPECT_THAT(rich.VisibleTexts(), Contains("2147483647"));
    // Texts that do not fit are reported as problems while the screens are drawn, so an empty list
    // is the proof.
    EXPECT_THAT(Problems::Take(), testing::IsEmpty()) << "every text fits at " << size.width << "x" << size.height;
  }
}

TEST_F(TopBar, TheProfileShowsTheWayToTheNextLevelAndWhoIsSignedIn) {
  player->xp = 150;
  player->matches5 = 7;
  services->games.Authenticate([](bool) {});
  game.Wait(1);
  game.Tap("btn_player");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Robin", "Level 2", "XP 50/100", "Matches of 5: 7"}));

  game.Tap("btn_close");
  services->games.SignOut();
  game.Tap("btn_player");
  EXPECT_EQ(Text("txt_name"), GetString("PL_GUEST"));
}

}  // namespace
}  // namespace fern
