/*
 * Checks what SettleBattle pays, records and opens once a battle is over. The fixture starts a
 * battle and writes an end state straight into the Game, so no test here has to play one. The
 * tests settle it and read the result, the player, the inventory and the jobs log, often after
 * Restart, so that the values must have outlived the running game. Two tests also move the clock
 * to check the daily reward.
 */
#include "meta/settle_battle.h"

#include "battle/match3_sim.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/levels/job_factory.h"
#include "meta/meta_game.h"
#include "meta/missions.h"

namespace fern {
namespace {

class Settling : public MetaGame {
 protected:
  Settling() {
    PackFactory::Open(PackId::p_new_game);
    // This leaves the balance at zero, so that the loss test can expect exactly the 4 coins
    // collected.
    player->AddCoins(-100);
    // PathSteps looks this challenge up at index 0, so no other challenge may be added before it.
    ChallengesFactory::AddChallenge(ChallengeType::AdvancePath, 3);
  }

  // A battle as its rules leave it at the end, with 4 coins and 6 acorns collected.
  Game& Finished(JobId id, bool won, int level = 0) {
    Game& game = *Match3Sim::Start(JobFactory::GetJob(id, level));
    game.job->allTasksCompleted = won;
    // With no rounds left there is no bonus for them. A test that wants one sets roundsLeft after
    // this call.
    game.job->roundsLeft = 0;
    game.job->coins = 4;
    game.score.xp = 30;
    game.backpack.Put(ItemId::acorn, 6);
    // A job can come without a jobInfo, hence the check. A loss leaves the level as it was.
    if (won && game.job->jobInfo) game.job->jobInfo->maxUnlockedLevel = level;
    // Calls made up to here are dropped, so a test sees only those made by the settlement.
    online.calls.clear();
    return game;
  }

  BattleResult Win(JobId id) { return SettleBattle(Finished(id, true)); }
  static int PathSteps() { return ChallengeAt<ChallengeAdvancePath>(0).advanced; }
};

TEST_F(Settling, AWinPaysEverythingAndOpensTheNextJob) {
  Game& game = Finished(JobId::Forest_10, true, 2);
  game.job->roundsLeft = 3;

  const BattleResult result = SettleBattle(game);

  EXPECT_TRUE(result.won && result.dailyReward);
  // Three rounds left at 3 coins each join the 4 collected, which gives 13.
  EXPECT_EQ(game.job->coins, 4 + 3 * 3);
  EXPECT_EQ(game.leveledUp.size(), 5u);
  EXPECT_THAT(online.calls, ElementsAre("result_ok scenario=Forest_10_2"));
  Restart();
  // The player gets the 13 coins of the job and 150 more that job->coins does not show. Energy
  // stays at 5, whereas a loss leaves 4.
  EXPECT_EQ(std::tuple(player->GetCoins(), player->xp, player->energy), std::tuple(13 + 150, 30, 5));
  EXPECT_EQ(InventoryManager::GetCount(ItemId::acorn, -1), 6);
  for (const CreaturePtr& creature : den->creatures)
    EXPECT_EQ(std::pair(creature->xp, creature->played), std::pair(10, 1));
  EXPECT_TRUE(jobsLog->Find(JobId::Forest_20));

  // The first win opened Forest_20 and made the one step. Winning again finds it open, so the
  // count stays at 1.
  Win(JobId::Forest_10);
  EXPECT_EQ(PathSteps(), 1) << "a replay opens nothing";
}

TEST_F(Settling, ALossPaysOnlyTheCoinsCollected) {
  online.signedIn = true;
  // Five matches are reported in all. The 3 counts only in that total, and the 9 falls under
  // MATCHES_7, the highest group.
  for (const int tiles : {3, 4, 4, 5, 9}) player->UpdateMatches(tiles);
  Game& game = Finished(JobId::Forest_10, true);
  // The tasks are done, but a score one point short of the minimum still loses.
  game.job->minScore = game.job->score + 1;
  // Rounds left over pay nothing on a loss: the player ends with 4 coins, not 10.
  game.job->roundsLeft = 2;
  // The creature in the centre ends without mp, which is why the hero is knocked out for 240
  // minutes below.
  game.team.creatures[Team::CENTER]->mp = 0;

  EXPECT_FALSE(SettleBattle(game).won);

  EXPECT_THAT(online.calls, ElementsAre("result_nok scenario=Forest_10_0", "upload", "MATCHES 5", "MATCHES_4 2",
                                        "MATCHES_5 1", "MATCHES_6 0", "MATCHES_7 1"));
  Restart();
  EXPECT_EQ(std::tuple(player->GetCoins(), player->xp, player->energy), std::tuple(4, 0, 4));
  EXPECT_THAT(inventory->items, IsEmpty());
  EXPECT_FALSE(jobsLog->Find(JobId::Forest_20));
  EXPECT_EQ(den->FindCreature(Den::HERO)->endKO, clock.Now() + Minutes{240});
}

TEST_F(Settling, TheFirstWinOfEachLocalDayIsPaidOnceAcrossRestarts) {
  int day = 11;
  // Either offset makes a local day span two UTC days, so counting by UTC days would fail here.
  for (const Hours offset : {Hours{-10}, Hours{12}}) {
    zone.Set(offset);
    const auto paidAt = [this](const CalendarTime& time) {
      SetLocalTime(time);
      // Restart comes after the time is set, so the game starts up at the new time and must
      // remember the last payment.
      Restart();
      return Win(JobId::Forest_10).dailyReward;
    };
    EXPECT_TRUE(paidAt({2025, 6, day, 0, 30}));
    EXPECT_FALSE(paidAt({2025, 6, day, 23, 59, 59}));
    // This win and the next are only 30 minutes apart, yet both are paid, because midnight lies
    // between them. What counts is the date, not 24 hours gone by.
    EXPECT_TRUE(paidAt({2025, 6, day + 1, 23, 30}));
    EXPECT_TRUE(paidAt({2025, 6, day + 2}));
    // The first round ends on 13 June and the second starts on the 16th, so its first win falls on
    // a day not yet paid.
    day += 5;
  }
}

TEST_F(Settling, AClockSetBackStallsNeitherTheDaysChallengesNorTheFirstWinOfTheDay) {
  // With nothing in the backpack, no challenge of the day is finished and left to hold the next one back.
  const auto winPaysTheDailyReward = [this] {
    Game& game = Finished(JobId::Forest_10, true);
    game.backpack = {};
    return SettleBattle(game).dailyReward;
  };
  // The start of the day is taken in local time and turned back into UTC, the form in which
  // lastDailyStart is kept.
  const auto renewedToday = [this] {
    return challengesLog->lastDailyStart == zone.ToUtc(StartOfDay(zone.ToLocal(clock.Now())));
  };
  InventoryManager::Add(ItemId::olive, 1, -1);
  ChallengesFactory::Initialize();
  EXPECT_TRUE(winPaysTheDailyReward());
  // Set back while the game is closed, and while it runs.
  for (const auto& [back, restarted] : {std::pair{Duration{Days{1}}, true},
                                        {Duration{Days{5 * 365}}, true},
                                        {Duration{Days{1}}, false},
                                        {Duration{Days{5 * 365}}, false}}) {
    SCOPED_TRACE(testing::Message() << Whole<Days>(back) << (restarted ? " days back, restarted" : " days back"));
    clock.Set(clock.Now() - back);
    if (restarted) Restart();
    ChallengesFactory::Initialize();
    EXPECT_FALSE(renewedToday());
    EXPECT_FALSE(winPaysTheDailyReward()) << "paid just now, whatever the clock says";
    for (const auto& challenge : challengesLog->activeChallenges) {
      EXPECT_EQ(challenge->end - clock.Now(), Days{challenge->duration}) << "the countdown starts afresh";
    }

    // One second short of a full day after the change nothing is renewed, and the next second
    // renews it. This holds for five years back too, so the wait is one day and not five years.
    clock.Advance(Days{1} - Seconds{1});
    ChallengesFactory::Initialize();
    EXPECT_FALSE(renewedToday());
    clock.Advance(Seconds{1});
    if (restarted) Restart();
    ChallengesFactory::Initialize();
    EXPECT_TRUE(renewedToday());
    // This payment also prepares the next pass, which expects that a win has just been paid.
    EXPECT_TRUE(winPaysTheDailyReward());
  }
}

TEST_F(Settling, TheLastJobsOpenTheMissionsInTurn) {
  using enum MissionId;
  // The order matters: each pass wins the last job of a mission that the pass before it opened.
  for (const auto& [mission, next] : {std::pair(forest, arid), {arid, jungle}, {jungle, swamp}, {swamp, cold}}) {
    const JobId last = MissionFactory::GetMission(mission).jobsIds.back();
    jobsLog->Open(last);
    EXPECT_FALSE(MissionFactory::CanUnlock(mission));
    EXPECT_THAT(Win(last).unlockedMissions, ElementsAre(next));
    // The same win again opens nothing, as the next mission is already open.
    EXPECT_THAT(Win(last).unlockedMissions, IsEmpty());
  }
  jobsLog->Open(JobId::Cold_400);
  EXPECT_THAT(Win(JobId::Cold_400).unlockedMissions, IsEmpty());
  Restart();
  EXPECT_THAT(jobsLog->activeMissions, ElementsAre(forest, arid, jungle, swamp, cold));
  // Four missions were opened, one step each. Neither the repeated wins nor Cold_400 add any.
  EXPECT_EQ(PathSteps(), 4);
}

TEST_F(Settling, AJobThatThisPlayerHasNotWonLeadsNowhere) {
  EXPECT_EQ(OpenJobAfter(JobId::Forest_10), JobId::none);
  // Jungle_50 was never opened, so winning it leaves no trace in the log: Forest_10 stays the only
  // active job.
  Win(JobId::Jungle_50);
  EXPECT_EQ(OpenJobAfter(JobId::Jungle_50), JobId::none);
  EXPECT_EQ(jobsLog->activeJobs.size(), 1u);

  // Level 0 marks the job as won at its lowest difficulty, which is enough for OpenJobAfter to
  // open the next one.
  jobsLog->Find(JobId::Forest_10)->maxUnlockedLevel = 0;
  EXPECT_EQ(OpenJobAfter(JobId::Forest_10), JobId::Forest_20);
  Restart();
  EXPECT_TRUE(jobsLog->Find(JobId::Forest_20));
}

}  // namespace
}  // namespace fern
