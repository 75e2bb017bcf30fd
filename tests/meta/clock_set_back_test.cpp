/*
 * Sets the clock back under a running game and checks that stored times are pulled back with it.
 * MetaGame supplies the clock, the time zone and the live player, den, settings and challenge log.
 * Each test first stores times under a later clock, then moves the clock and lets the game read
 * it. What is corrected must also reach the save files, so two of the tests restart and look
 * again.
 */
#include "battle/creature.h"
#include "catalogue/creatures/pack_factory.h"
#include "meta/events.h"
#include "meta/meta_game.h"

namespace fern {
namespace {

using ClockSetBack = MetaGame;

constexpr Minutes ENERGY_STEP{Player::NEXT_ENERGY_MINUTES};
constexpr Minutes VIDEO_WAIT{Settings::VIDEOS_WAIT_MINUTES};

TEST_F(ClockSetBack, ADayBackInARunLeavesNoWaitLongerThanItsOwnLengthAndKeepsItSo) {
  PackFactory::Open(PackId::p_new_game);
  InventoryManager::Add(ItemId::olive, 1, -1);
  ChallengesFactory::Initialize();
  ASSERT_THAT(challengesLog->activeChallenges, testing::SizeIs(3));
  player->firstLoginTime = clock.Now();
  player->UseEnergy();
  settings->UpdateVideoVars();
  GameControl::SaveSettings();
  CreatureCI& knockedOut = *den->creatures.at(0);
  CreatureCI& bought = *den->creatures.at(1);
  // One creature is resting and the other is not, so both kinds of endKO pass through the
  // correction. The den is saved because the restart below reads it from its file.
  knockedOut.endKO = clock.Now() + CreatureCI::KO_REST;
  GameControl::SaveDen();

  clock.Set(clock.Now() - Days{1});
  // Whatever reads the clock first.
  const Instant back = GameControl::Now();
  // Takes the starting instant as a parameter, so the same checks serve right after the correction
  // and again after the restart, both times with the corrected instant and not the current one.
  const auto everyWaitRunsFrom = [&](Instant from) {
    for (const auto& challenge : challengesLog->activeChallenges) {
      EXPECT_EQ(challenge->end - from, Days{challenge->duration}) << ToIso8601(challenge->end);
    }
    EXPECT_EQ(den->creatures.at(0)->endKO - from, CreatureCI::KO_REST);
    EXPECT_EQ(den->creatures.at(1)->endKO, from) << "bought, never knocked out: it has nothing to rest for";
    EXPECT_EQ(settings->lastVideoTime, from);
    EXPECT_EQ(player->firstLoginTime, from) << "the welcome offer runs its own length from here";
  };
  everyWaitRunsFrom(back);
  EXPECT_EQ(player->nextEnergyTime - back, ENERGY_STEP);
  EXPECT_FALSE(challengesLog->PeriodIsOver(Challenge::DURATION_DAY));
  EXPECT_EQ(settings->TimeToNextVideo(), VIDEO_WAIT);
  EXPECT_EQ(bought.born, back);

  // Saved as it was shown: after a restart an hour later, the waits have an hour less to run.
  clock.Advance(Hours{1});
  Restart();
  everyWaitRunsFrom(back);
  EXPECT_EQ(settings->TimeToNextVideo(), VIDEO_WAIT - Hours{1});
}

TEST_F(ClockSetBack, ASeasonalChallengeFromAFutureYearRunsNoLongerThanItsEvent) {
  SetLocalTime({2100, 12, 24, 12});
  ChallengesFactory::Initialize();
  ASSERT_FALSE(challengesLog->activeChallenges.empty());
  SetLocalTime({2025, 6, 10, 12});
  for (const auto& challenge : challengesLog->activeChallenges) {
    EXPECT_EQ(challenge->end - GameControl::Now(), EventFactory::LongestRun(EventId::christmas));
    EXPECT_TRUE(challenge->IsActive());
  }
  // June 10 at noon to July 1 at midnight is 20.5 days, which must outlast the event's longest
  // run.
  SetLocalTime({2025, 7, 1});
  for (const auto& challenge : challengesLog->activeChallenges) EXPECT_FALSE(challenge->IsActive());

  // Back in this year's event, they end with it.
  challengesLog->activeChallenges.clear();
  SetLocalTime({2100, 12, 24, 12});
  ChallengesFactory::Initialize();
  SetLocalTime({2025, 12, 30, 12});
  for (const auto& challenge : challengesLog->activeChallenges) {
    EXPECT_EQ(challenge->end, EventFactory::GetEndTime(EventId::christmas));
  }

  // In this year's event, set back a little on its first day, each ends with the event, as it began.
  zone.Set(Hours{-5});
  challengesLog->activeChallenges.clear();
  SetLocalTime({2025, 12, 21, 0, 0, 30});
  ChallengesFactory::Initialize();
  ASSERT_FALSE(challengesLog->activeChallenges.empty());
  // From 00:00:30 this goes back to 00:00:10, still on the first day, so the clock stays inside
  // the event.
  clock.Advance(-Seconds{20});
  Restart();
  for (const auto& challenge : challengesLog->activeChallenges) {
    EXPECT_EQ(challenge->end, EventFactory::GetEndTime(EventId::christmas));
  }
}

TEST_F(ClockSetBack, TermsOnceAcceptedStayAcceptedWhateverYearTheClockShows) {
  player->firstLoginTime = clock.Now();
  GameControl::SavePlayer();
  // The restart loads a login time that now lies decades ahead. Correcting it may lower it, but it
  // must stay above MinDate.
  SetLocalTime({1999, 12, 31});
  Restart();
  EXPECT_GT(player->firstLoginTime, GameControl::MinDate);
}

}  // namespace
}  // namespace fern
