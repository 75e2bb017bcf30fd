/*
 * Plays the challenge rules against a game whose clock and time zone the tests set by hand: when
 * challenges begin and end, which kind is drawn, how progress is credited and how a reward is
 * claimed. Changes land in one shared log, which the fixture reads back. After the clock has
 * moved, Initialize renews the list, and Restart is put between steps to check that the result
 * outlasts it.
 */
#include "catalogue/creatures/pack_factory.h"
#include "meta/challenge_claims.h"
#include "meta/events.h"
#include "meta/meta_game.h"
#include "meta/missions.h"
#include "meta/saves/challenges_text.h"

namespace fern {
namespace {

using enum ChallengeSpecialId;
using ChallengeClaims::TakeReward;

class ChallengeLog : public MetaGame {
 protected:
  // The periods begin once the player has collected something.
  void StartPeriods() {
    InventoryManager::Add(ItemId::olive, 1, -1);
    ChallengesFactory::Initialize();
  }

  static std::vector<std::shared_ptr<Challenge>>& List() { return challengesLog->activeChallenges; }

  // The day of the month on which each challenge began.
  std::vector<int> StartDays() const {
    std::vector<int> days;
    // The start is an instant, so the day is taken in local time: 20:00 on 10 June at offset -7 is
    // already 03:00 on the 11th in UTC.
    for (const auto& challenge : List()) days.push_back(ToCalendar(zone.ToLocal(challenge->start)).day);
    return days;
  }

  static std::vector<ChallengeSpecialId> Specials() {
    std::vector<ChallengeSpecialId> ids;
    for (const auto& challenge : List()) ids.push_back(challenge->sId);
    return ids;
  }
};

TEST_F(ChallengeLog, EventsRunStrictlyBetweenLocalMidnights) {
  // Both ends are left out: 21 December at 00:00:00 has no event, one second later it is
  // Christmas, which still runs at 23:59:59 on 6 January and is over at midnight.
  const std::vector<std::pair<CalendarTime, EventId>> cases = {
      {{2025, 12, 21}, EventId::none},
      {{2025, 12, 21, 0, 0, 1}, EventId::christmas},
      {{2026, 1, 6, 23, 59, 59}, EventId::christmas},
      {{2026, 1, 7}, EventId::none},
      {{2025, 10, 20}, EventId::none},
      {{2025, 11, 4, 23, 59}, EventId::halloween},
      {{2025, 11, 5}, EventId::none},
      {{2025, 1, 28, 0, 1}, EventId::lunar_new_year},
      {{2025, 2, 13}, EventId::none},
      {{2026, 2, 10}, EventId::none},
  };
  for (const Hours offset : {Hours{-8}, Hours{13}}) {
    zone.Set(offset);
    for (const auto& [time, event] : cases) {
      SetLocalTime(time);
      EXPECT_EQ(EventFactory::GetActive(), event) << ToIso8601(clock.Now()) << " at " << offset.count();
    }
  }
}

TEST_F(ChallengeLog, PeriodsRenewAtLocalMidnightAndNotAtARestart) {
  zone.Set(Hours{-7});
  SetLocalTime({2025, 6, 10, 20});
  ChallengesFactory::Initialize();
  EXPECT_THAT(List(), IsEmpty());
  StartPeriods();
  EXPECT_THAT(StartDays(), ElementsAre(10, 10, 10));
  EXPECT_EQ(ChallengeAt<ChallengeCollectAndGive>(1).needed, 24);
  EXPECT_EQ(ChallengeAt(2).end, zone.ToUtc(Local({2025, 6, 13})));

  const auto openAt = [this](const CalendarTime& time) {
    SetLocalTime(time);
    Restart(99);
    ChallengesFactory::Initialize();
  };
  const std::string drawn = ToChallengesText(*challengesLog);
  openAt({2025, 6, 10, 23, 59, 59});
  EXPECT_EQ(ToChallengesText(*challengesLog), drawn);
  openAt({2025, 6, 11});
  // The first two last one day and the third lasts three, until midnight on the 13th. So the third
  // stays and moves to the front with its id 2, while the new pair takes the freed ids 0 and 1.
  EXPECT_THAT(StartDays(), ElementsAre(10, 11, 11));
  EXPECT_EQ(std::tuple(List()[0]->id, List()[1]->id, List()[2]->id), std::tuple(2, 0, 1));
  openAt({2025, 6, 12, 23, 59, 59});
  EXPECT_THAT(StartDays(), ElementsAre(10, 12, 12));
  openAt({2025, 6, 13});
  EXPECT_THAT(StartDays(), ElementsAre(13, 13, 13));
}

TEST_F(ChallengeLog, TheDayOnWhichSummerTimeBeginsEndsAtMidnightToo) {
  struct SummerTime : TimeZone {
    Duration OffsetAt(Instant at) const override { return Hours{at < Utc({2025, 3, 30, 1}) ? 1 : 2}; }
  } europe;
  clock.Set(Utc({2025, 3, 30, 10}));
  GameControl::Start({.clock = &clock, .zone = &europe, .files = &files});
  GameControl::LoadGame();
  StartPeriods();

  // Local midnight is 23:00 UTC on 29 March at offset 1 and 22:00 UTC on the 30th at offset 2,
  // which leaves 23 hours. A fixed 24 would end at 01:00 local time.
  EXPECT_EQ(ChallengeAt(0).end - ChallengeAt(0).start, Hours{23});
  clock.Set(ChallengeAt(0).end - Seconds{1});
  EXPECT_TRUE(ChallengeAt(0).IsActive());
  clock.Advance(Seconds{1});
  EXPECT_FALSE(ChallengeAt(0).IsActive());
}

TEST_F(ChallengeLog, AnUnclaimedRewardHoldsBackTheNextDay) {
  StartPeriods();
  // Finishes the second daily challenge and leaves it unclaimed. The next day it and the three-day
  // one stay, and no new pair is drawn until the reward is taken.
  ChallengeAt<ChallengeCollect>(1).AddItem(24);
  clock.Advance(Days{1});
  ChallengesFactory::Initialize();
  Restart();
  EXPECT_THAT(StartDays(), ElementsAre(10, 10)) << "the unfinished one goes, for good";

  EXPECT_TRUE(TakeReward(ChallengeClaims::Review().front()));
  ChallengesFactory::Initialize();
  EXPECT_THAT(StartDays(), ElementsAre(10, 11, 11));
}

TEST_F(ChallengeLog, TheFirstDailyKindFollowsTheDrawTheDenAndTheMap) {
  const auto drawn = [](int roll) {
    *challengesLog = {};
    GameControl::rand.Script({roll});
    ChallengesFactory::AddDailyChallenges();
    return ChallengeAt(0).type;
  };
  EXPECT_EQ(drawn(70), ChallengeType::MatchX);
  EXPECT_EQ(drawn(71), ChallengeType::AdvancePath);

  PackFactory::Open(PackId::p_new_game);
  den->AddCreature(CardId::n_wolf_1);
  EXPECT_EQ(drawn(70), ChallengeType::GetNewAnimals);

  const std::vector<JobId> jobs = MissionFactory::AllJobs();
  // Jobs up to index 178 are not enough; index 179, the 180th, turns the roll of 99 from
  // AdvancePath to GetNewAnimals.
  for (int i = 0; i < 179; ++i) jobsLog->Open(jobs[i]);
  EXPECT_EQ(drawn(99), ChallengeType::AdvancePath);
  jobsLog->Open(jobs[179]);
  EXPECT_EQ(drawn(99), ChallengeType::GetNewAnimals);
}

TEST_F(ChallengeLog, WithNothingToDrawFromNothingIsAdded) {
  // Takes away what these three kinds draw from: the open jobs for collecting and the creature's
  // abilities for UseAbility. AddChallenge then has to leave the list alone rather than add a
  // challenge without a goal.
  jobsLog->activeJobs.clear();
  den->creatures[0]->abilities = {};
  for (const ChallengeType type : {ChallengeType::Collect, ChallengeType::CollectAndGive, ChallengeType::UseAbility}) {
    ChallengesFactory::AddChallenge(type, 1);
  }
  EXPECT_THAT(List(), IsEmpty());
}

TEST_F(ChallengeLog, ProgressGoesToTheChallengesThatAskForItAndStopsAtTheGoal) {
  List() = {std::make_shared<ChallengeMatchX>(4, 2, ChallengeMatchX::AT_LEAST, -1, 0),
            std::make_shared<ChallengeMatchX>(4, 2, ChallengeMatchX::EXACTLY, -1, 0),
            std::make_shared<ChallengeCollectItems>(std::vector{ItemId::chris_cane}, 12),
            std::make_shared<ChallengeGetNewAnimals>(9, Rarity::any),
            std::make_shared<ChallengeGetSpecies>(std::vector{CreatureFamily::Canids}, 9, Rarity::any)};
  // Three of these matches reach "at least 4", but the count stops at the goal of 2; "exactly 4"
  // is met once and stays unfinished.
  for (const int tiles : {3, 4, 5, 6}) Challenges::CreditMatch(tiles);
  Challenges::CreditCollected(ItemId::chris_cane, 5);
  Challenges::CreditCollected(ItemId::acorn, 5);
  using enum CardId;
  for (const CardId card : {n_cat_1, n_cat_2, n_mouse_1, n_dog_1, n_fox_1, n_fox_1}) den->AddCreature(card);

  Restart();

  EXPECT_EQ(ChallengeAt<ChallengeMatchX>(0).matched, 2);
  EXPECT_TRUE(ChallengeAt(0).completed);
  EXPECT_EQ(ChallengeAt<ChallengeMatchX>(1).matched, 1);
  EXPECT_FALSE(ChallengeAt(1).completed);
  EXPECT_EQ(ChallengeAt<ChallengeCollectItems>(2).collected, 5);
  EXPECT_EQ(ChallengeAt<ChallengeGetNewAnimals>(3).adquired, 1) << "only the sixth creature, and not its copy";
  // The dog and both foxes count: unlike the challenge for new animals, this one takes a copy too.
  EXPECT_EQ(ChallengeAt<ChallengeGetSpecies>(4).adquired, 3);
}

TEST_F(ChallengeLog, AClaimIsPaidOnlyWhenEarnedAndOnlyOnce) {
  ChallengesFactory::AddChallenge(ChallengeType::CollectAndGive, 3);
  // This pointer keeps the challenge alive after the claim takes it off the list, so that it can
  // be claimed a second time.
  const std::shared_ptr<Challenge> challenge = List().front();
  const ItemId item = ChallengeAt<ChallengeCollect>(0).itemIds.front();
  InventoryManager::Add(item, 80, -1);
  // Holding 80 is not enough, since only credited items count: 71 is one short of 72. The claim
  // then takes 72 away, which leaves the 8 checked at the end.
  Challenges::CreditCollected(item, 71);
  EXPECT_FALSE(TakeReward(challenge));

  Challenges::CreditCollected(item, 1);
  EXPECT_EQ(TakeReward(challenge).value().coins, 250);
  EXPECT_FALSE(TakeReward(challenge));

  EXPECT_THAT(online.calls, ElementsAre("reward_claim reward=CollectAndGive_3_0", "upload"));
  Restart();
  EXPECT_EQ(player->GetCoins(), 250);
  EXPECT_EQ(InventoryManager::GetCount(item, -1), 8);
  EXPECT_THAT(List(), IsEmpty());
}

TEST_F(ChallengeLog, ChristmasGivesACreatureAgainAndAgainButClothesAndTheColdOnce) {
  SetLocalTime({2025, 12, 24});
  ChallengesFactory::Initialize();
  ChallengesFactory::Initialize();
  ASSERT_THAT(Specials(), ElementsAre(christmas_reindeer_get, christmas_santa_dara, christmas_unlock_cold));
  Challenges::CreditCollected(ItemId::chris_ball_red, 12);
  for (int n = 0; n < 8; ++n) Challenges::CreditNewAnimal();
  jobsLog->Open(JobId::Forest_200);
  // Holds the three challenges in their first order, so the indexes below stay valid while claims
  // change the list.
  const auto offered = ChallengeClaims::Review();
  // An open job does not yet count as reached; it does once its maxUnlockedLevel is 0.
  EXPECT_FALSE(TakeReward(offered[2]));
  jobsLog->Find(JobId::Forest_200)->maxUnlockedLevel = 0;

  EXPECT_EQ(TakeReward(offered[0]).value().cardId, CardId::n_reindeer_christmas_1);
  EXPECT_EQ(TakeReward(offered[1]).value().clothes, EquipmentId::s_lynx_3_christmas);
  EXPECT_EQ(TakeReward(offered[2]).value().missionId, MissionId::cold);

  Restart();
  EXPECT_THAT(Specials(), ElementsAre(christmas_reindeer_get));
  ChallengesFactory::Initialize();
  EXPECT_THAT(Specials(), ElementsAre(christmas_reindeer_get));
  EXPECT_TRUE(den->FindCreature(CardId::n_reindeer_christmas_1));
  EXPECT_THAT(den->equipment[Den::HERO], ElementsAre(EquipmentId::s_lynx_3_basic_1, EquipmentId::s_lynx_3_christmas));
  EXPECT_TRUE(jobsLog->Find(JobId::Cold_10));
}

TEST_F(ChallengeLog, AfterAnEventOnlyWhatWasEarnedStays) {
  SetLocalTime({2025, 1, 6});
  ChallengesFactory::Initialize();
  ChallengesFactory::AddChallenge(ChallengeType::WinFights, 1);
  EXPECT_EQ(ChallengeClaims::Review().size(), 3u) << "one without a reward goes at once";
  // Nothing has asked the reach challenge yet whether it is done.
  jobsLog->Open(JobId::Forest_210);
  jobsLog->Find(JobId::Forest_210)->maxUnlockedLevel = 0;

  SetLocalTime({2025, 1, 7, 0, 0, 1});
  // Called for its effect: it is the first to look after the event's end, and has to find the
  // reach challenge done before it drops what was not earned.
  ChallengeClaims::Review();

  Restart();
  EXPECT_THAT(Specials(), ElementsAre(christmas_unlock_cold));
  EXPECT_FALSE(ChallengeAt(0).isNew);
}

TEST_F(ChallengeLog, OneThatHasNotStartedRunsForTheDaysOfItsLevel) {
  List() = {std::make_shared<ChallengeAdvancePath>(1, 0, 4)};
  ChallengeClaims::StartChallenge(ChallengeAt(0));
  const Instant end = clock.Now() + Days{7};
  clock.Advance(Days{1});
  Restart();
  // A second start must leave the end alone: 7 days from the first call, not from this one a day
  // later.
  ChallengeClaims::StartChallenge(ChallengeAt(0));
  EXPECT_EQ(ChallengeAt(0).end, end);
}

}  // namespace
}  // namespace fern
