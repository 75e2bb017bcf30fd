/*
 * Ends battles as won or lost and checks the window that follows: its texts, its gains and where
 * its buttons lead. Play opens a job and concludes it at once, while tests that need a special
 * state call OpenBattle themselves, change the battle or the team, and conclude it afterwards.
 * Several tests redraw a window with Reset after changing the data under it. Others leave it and
 * return, to show that gains are not paid again.
 */
#include "battle/match3_sim.h"
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "screens/battle/result_nok_renderer.h"
#include "screens/battle/result_ok_renderer.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::activeJob;
using GameControl::jobsLog;
using GameControl::player;
using testing::Contains;
using testing::IsSupersetOf;

class Results : public OnScreen {
 protected:
  // Uses up the daily reward, so that its panel covers the won window only in tests that make it
  // due again.
  Results() { SpendDailyReward(); }

  void Play(JobId id, bool won) {
    OpenBattle(game, id);
    ConcludeBattle(game, won);
  }

  Driver& game = LaunchVeteran();
};

TEST_F(Results, EveryWayOutEndsTheBattle) {
  // A way with no briefed job leads to a screen without a briefing, and the check of the active
  // job is passed over.
  const struct {
    bool won;
    const char* button;
    ScreenId screen;
    JobId briefed = JobId::none;
  } ways[] = {{true, "spr_btn_next", ScreenId::Objectives, JobId::Forest_30},
              {true, "spr_btn_replay", ScreenId::Objectives, JobId::Forest_20},
              {true, "spr_btn_home", ScreenId::Home},
              {false, "spr_btn_next", ScreenId::Objectives, JobId::Forest_30},
              {false, "btn_path", ScreenId::Path}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.button);
    player->GainEnergy();
    Play(JobId::Forest_20, way.won);
    ASSERT_EQ(mcm->ModalId(), way.won ? ScreenId::Result_OK : ScreenId::Result_NOK);
    game.Tap(way.button);
    EXPECT_EQ(mcm->ActiveId(), way.screen);
    EXPECT_FALSE(GameControl::cnv_modal->IsShown());
    EXPECT_FALSE(GameControl::game);
    // The fireworks belong to the won window and must not play on after it is left.
    EXPECT_NE(game.audio.music(), "sounds/snd_fireworks");
    if (way.briefed != JobId::none) {
      EXPECT_EQ(activeJob->id, way.briefed);
    }
  }
}

TEST_F(Results, TheWonWindowShowsTheGainsAndSkipsAnEmptySlot) {
  // Empties the slot in the saved team first and takes the team up afterwards, since the battle
  // fights with the team taken up. Four members are left to be shown.
  GameControl::den->teams[RegionId::forest][Team::RIGHT_BACKUP] = CardId::none;
  GameControl::TakeUpTeam();
  for (const CreaturePtr& creature : GameControl::den->creatures) creature->SetLevel(7);
  OpenBattle(game, JobId::Forest_20);
  Game& battle = *GameControl::game;
  // One point short of level 8, so the single point won in this battle must be enough to lift the
  // creature to "Lv. 8".
  battle.team.creatures[Team::LEFT]->xp = CreatureCI::NeededXpForLevel(8) - 1;
  battle.backpack.Put(ItemId::acorn, 23);
  ConcludeBattle(game, true);

  EXPECT_EQ(game.Find("go_scr_result_ok/go_team")->ChildCount(), 4);
  const std::string coins = "+" + std::to_string(battle.job->coins);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf<std::string>({"Lv. 8", "+1 XP", "23", coins, "+1"}));
}

TEST_F(Results, TheTapThatClosesTheDailyPanelReachesNoButton) {
  Play(JobId::Forest_20, true);
  // Notes where the home button is while nothing covers it. Later the same point is tapped with
  // the daily panel on top, which must close the panel and leave the button untouched.
  const Vec2 homeButton = Driver::CentreOf(*game.Find("spr_btn_home"));
  game.Tap("spr_btn_home");

  // An empty time makes the daily reward due again.
  player->lastDailyRewardGivenTime = {};
  Play(JobId::Forest_20, true);
  // Read when the panel is already showing, so an equal amount at the end means that closing it
  // paid nothing more.
  const int coins = player->GetCoins();
  EXPECT_THAT(game.VisibleTexts(), Contains("+150"));
  game.Tap(homeButton);
  game.Wait(0.5);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Result_OK);
  EXPECT_FALSE(game.Find("pnl_daily_reward"));
  EXPECT_EQ(game.audio.music(), "sounds/snd_fireworks");
  EXPECT_EQ(player->GetCoins(), coins);
}

TEST_F(Results, AWinnersDetailComesBackToTheWonWindow) {
  Play(JobId::Forest_20, true);
  const int coins = player->GetCoins();
  game.Tap("btn_winner");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
  EXPECT_FALSE(GameControl::cnv_modal->IsShown());

  // Time passes on the detail screen and again after the return, so that a second payment would
  // have had the chance to show.
  game.Wait(1);
  game.Tap("btn_back");
  EXPECT_EQ(mcm->ModalId(), ScreenId::Result_OK);
  game.Wait(2);
  EXPECT_EQ(player->GetCoins(), coins);
  game.Tap("spr_btn_next");
}

TEST_F(Results, AJobThatTheLogDoesNotHoldAsWonLeadsNowhere) {
  Play(JobId::Cold_50, true);
  EXPECT_TRUE(game.Find("spr_btn_next"));

  // As when a cloud copy with less progress is taken under the window.
  jobsLog = std::make_unique<JobsLog>();
  // Redraws the window from the emptied log. It must do without the next button and must not
  // create an entry for the following job.
  mcm->ShowModal<ResultOkRenderer>(ScreenId::Result_OK)->Reset(false);
  EXPECT_FALSE(game.Find("spr_btn_next"));
  EXPECT_FALSE(jobsLog->Find(JobId::Cold_60));
}

TEST_F(Results, ANewLandIsAnnouncedBeforeTheWonWindow) {
  // Closes the land again so that winning the forest's last job can open it. The daily reward is
  // made due as well, yet its panel must not show over the won window that follows.
  std::erase(jobsLog->activeMissions, MissionId::arid);
  player->lastDailyRewardGivenTime = {};
  Play(MissionFactory::GetMission(MissionId::forest).jobsIds.back(), true);
  ASSERT_EQ(mcm->ModalId(), ScreenId::Unlocks);
  EXPECT_THAT(game.VisibleTexts(), Contains(GetString("R_ARID")));

  game.Tap("btn_ok");
  EXPECT_EQ(mcm->ModalId(), ScreenId::Result_OK);
  EXPECT_FALSE(game.Find("pnl_daily_reward"));
  // The job won was the last of its path, so there is no next one to offer.
  EXPECT_FALSE(game.Find("spr_btn_next"));
}

TEST_F(Results, TheLostWindowSaysWhyAndOpensNothing) {
  OpenBattle(game, JobId::Cold_50);
  for (CreatureCI* creature : GameControl::game->team.Members()) creature->mp = 0;
  ConcludeBattle(game, false);
  EXPECT_THAT(game.VisibleTexts(), Contains(GetString("RESULT_NOK_TEAM_KO")));
  EXPECT_FALSE(game.Find("spr_btn_next"));
  EXPECT_FALSE(jobsLog->Find(JobId::Cold_60));
}

TEST_F(Results, TheLostWindowNamesAMissedScoreBeforeTheMoves) {
  // The battle is given both reasons to be lost, no rounds left and a minimum score. At 120 of 300
  // the score is named. At exactly 300 it counts as reached, so the moves are named.
  Play(JobId::Forest_20, false);
  Job& job = *GameControl::game->job;
  job.roundsLeft = 0;
  job.minScore = 300;
  const std::pair<int, std::string> cases[] = {{120, "120/300"}, {300, GetString("RESULT_NOK_OUT_OF_MOVES")}};
  for (const auto& [score, explanation] : cases) {
    job.score = score;
    mcm->Get<ResultNokRenderer>(ScreenId::Result_NOK)->Reset();
    EXPECT_THAT(game.VisibleTexts(), Contains(explanation));
  }
}

TEST_F(Results, TheResultDisplacesTheMenu) {
  OpenBattle(game, JobId::Forest_20);
  // Completes the battle and opens the menu half a second later, before the result has come up.
  // The result must then take the menu's place.
  GameControl::game->gameState = GameState::Completed;
  game.Wait(0.5);
  mcm->ShowModal(ScreenId::GameMenu);
  game.Wait(2);
  EXPECT_EQ(mcm->ModalId(), ScreenId::Result_NOK);
  EXPECT_FALSE(game.Find("go_scr_game_menu"));
}

}  // namespace
}  // namespace fern
