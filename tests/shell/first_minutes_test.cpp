/*
 * Plays the first minutes of a new player by named buttons and taps on the middle of the canvas,
 * through the agreement, the first pack and the first battle. From there one test wins and checks
 * what a restart keeps, and the other leaves the battle and checks what that costs. The helpers
 * let game time pass before they touch anything, so that screens and talk can arrive. The steps
 * form one chain, where each needs the screen left by the one before.
 */
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "playtest/finish_battle.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::den;
using GameControl::jobsLog;
using GameControl::player;
using testing::Contains;

// A fresh install, touched only with a finger. The test may read the board, as a player does, but commands nothing.
class FirstMinutes : public OnScreen {
 protected:
  static constexpr Vec2 ANYWHERE = CANVAS_CENTRE;

  void Tap(std::string_view name) {
    game.Wait(1);
    game.Tap(name);
  }

  void TapOn(int times = 1) {
    for (int tap = 0; tap < times; ++tap) {
      game.Wait(2);
      game.Tap(ANYWHERE);
    }
  }

  // Each line must be on screen before the tap that dismisses it, so a talk that skips or reorders
  // lines fails at the right key.
  void Read(std::initializer_list<const char*> lineKeys) {
    for (const char* key : lineKeys) {
      game.Wait(2);
      ASSERT_THAT(game.VisibleTexts(), Contains(GetString(key)));
      game.Tap(ANYWHERE);
    }
  }

  void MeetTheTeam() {
    Tap("btn_accept");
    Read({"I_WELCOME_PREPACK"});
    ASSERT_TRUE(mcm->IsPackScreenShown());
    TapOn(2);
    ASSERT_EQ(den->creatures.size(), 5u);
    Read({"I_WELCOME_POSTPACK.1"});
    ASSERT_TRUE(mcm->IsActive(ScreenId::Game));
    Read({"I_WELCOME_INSTRUCTIONS.1", "I_WELCOME_INSTRUCTIONS.2", "I_WELCOME_INSTRUCTIONS.3"});
  }

  Driver& game = Launch();
};

TEST_F(FirstMinutes, FromTheAgreementToAWonBattleThatIsStillThereAfterARestart) {
  // An ASSERT inside a helper ends only that helper. This wrapper stops the test as well, so it
  // does not play on from the wrong screen.
  ASSERT_NO_FATAL_FAILURE(MeetTheTeam());
  SwipeUntilAWindowOpens(game);
  // The hint pays no heed to the list, and loses now and then.
  while (mcm->ModalId() == ScreenId::Result_NOK && player->energy > 0) {
    // Replaying goes back through the play button, and the player's energy limits how often the
    // loop can try.
    Tap("spr_btn_replay");
    Tap("btn_play");
    SwipeUntilAWindowOpens(game);
  }
  // If the energy ran out on a loss, Result_NOK is still open and the test stops here.
  ASSERT_EQ(mcm->ModalId(), ScreenId::Result_OK);
  TapOn();  // The first win of the day.
  Tap("spr_btn_next");
  ASSERT_TRUE(mcm->IsActive(ScreenId::Objectives));
  EXPECT_EQ(GameControl::activeJob->id, JobId::Forest_20);

  Tap("btn_back");
  ASSERT_TRUE(mcm->IsActive(ScreenId::Path));
  Tap("btn_back");
  ASSERT_TRUE(mcm->IsActive(ScreenId::Home));
  EXPECT_TRUE(game.Find("btn_shop/arrow_pointer"));
  Read({"I_BUY_FIRST_PACK.1", "I_BUY_FIRST_PACK.2"});
  ASSERT_TRUE(mcm->IsActive(ScreenId::Shop));
  Tap("btn_home");
  Tap("btn_map");
  ASSERT_TRUE(mcm->IsActive(ScreenId::Path));
  // Read just before the restart, to be looked for afterwards among the visible texts.
  const int coins = player->GetCoins();
  EXPECT_GT(coins, FIRST_WIN_OF_THE_DAY_COINS);

  game.Restart();
  Tap("btn_play");
  game.Wait(1);
  EXPECT_FALSE(mcm->IsModalOpen()) << "no talk comes twice";
  EXPECT_THAT(game.VisibleTexts(), Contains(std::to_string(coins)));
  EXPECT_TRUE(jobsLog->IsWon(JobId::Forest_10));
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(game.Find("go_creature_" + std::to_string(slot)));
  Tap("btn_map");
  Tap("Forest_20/btn_path");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));
}

TEST_F(FirstMinutes, LeavingTheFirstBattleCostsItsEnergyAndReportsTheMatches) {
  services->games.Authenticate([](bool) {});
  ASSERT_NO_FATAL_FAILURE(MeetTheTeam());
  // Set by hand to a known number, which must then turn up under "matches_5" although the battle
  // was left and not won.
  player->matches5 = 3;
  Tap("btn_menu");
  Tap("btn_home");
  Tap("btn_yes");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Home));
  EXPECT_FALSE(GameControl::cnv_modal->IsShown());
  EXPECT_EQ(GameControl::activeJob, nullptr);
  EXPECT_EQ(player->energy, 4);
  EXPECT_FALSE(jobsLog->IsWon(JobId::Forest_10));
  EXPECT_THAT(game.localServices().games.Scores(), Contains(testing::Pair("matches_5", 3)));
}

}  // namespace
}  // namespace fern
