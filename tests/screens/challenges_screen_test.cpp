/*
 * Checks the challenges screen from the offer to the payment: texts, remaining times, the search
 * for an item, the info panel and the windows that present special prizes. A test launches a
 * veteran, empties the list and puts on it just the challenges it needs, either running or already
 * won. It then opens the screen and taps. Restarts in between show that progress and payments are
 * saved, and jumps of the clock show how the times are counted and limited.
 */
#include "battle/creature.h"
#include "catalogue/creatures/assets.h"
#include "engine/input.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "playtest/finish_battle.h"
#include "screens/world/challenge_texts.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using GameControl::challengesLog;
using GameControl::den;
using GameControl::player;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Two fixed moments at which a launch finds the season's challenges and texts in force.
constexpr Instant CHRISTMAS_EVE = Utc({2025, 12, 24, 12});
constexpr Instant LUNAR_NEW_YEAR = Utc({2025, 2, 1, 12});

class ChallengesScreen : public OnScreen {
 protected:
  // A veteran whose periods are running, with nothing on the list.
  Driver& LaunchWithoutChallenges(PlaytestOptions options = {}) {
    Driver& game = LaunchVeteran(std::move(options));
    challengesLog->activeChallenges.clear();
    return game;
  }

  template <typename Kind, typename... Arguments>
  static Kind& Offer(Arguments... arguments) {
    // The list shares ownership, so the returned reference is good only while the challenge stays
    // listed. Clearing the list or restarting the game ends it.
    const auto challenge = std::make_shared<Kind>(std::move(arguments)...);
    challenge->Start(Challenge::DURATION_DAY);
    challenge->reward = RewardCoins{75};
    challengesLog->activeChallenges.push_back(challenge);
    return *challenge;
  }
  static ChallengeMatchX& OfferMatches(int target) { return Offer<ChallengeMatchX>(3, target, 0, -1, 0); }
  static ChallengeCollect& OfferToBring(ItemId item) {
    return Offer<ChallengeCollectAndGive>(std::vector{item}, 24, 0);
  }

  // Takes back the veteran's seasonal prizes, and offers one of them as won.
  static void WinSpecial(ChallengeSpecialId sId) {
    // Leaves the hero only the basic clothes and closes the cold land, so that the prize is really
    // something new. The special challenge is added at the end of the list, which is why back() is
    // the one to complete.
    den->equipment[Den::HERO] = {EquipmentId::s_lynx_3_basic_1};
    std::erase(GameControl::jobsLog->activeMissions, MissionId::cold);
    ChallengesFactory::AddSpecialChallenge(sId);
    challengesLog->activeChallenges.back()->completed = true;
  }

  static void TapAndWait(Driver& game, std::string_view button) {
    game.Tap(button);
    // Gives the window that the tap opens time to appear.
    game.Wait(0.5);
  }
  static float HeightOf(Driver& game, std::string_view name) { return game.Find(name)->WorldPosition().y; }
};

TEST_F(ChallengesScreen, AChallengeCompletedInABattleIsPaidOnce) {
  Driver& game = LaunchWithoutChallenges();
  OfferMatches(2);
  game.Tap("btn_challenges");
  EXPECT_FALSE(game.Find("btn_begin"));
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Match 3 tiles or more", "0/2", "75 coins", "11:59"}));

  StartBattleOnScreen(JobId::Forest_10, 0);
  game.FinishBattle();
  // Restarted between winning and claiming, so the completed challenge has to come back from the
  // saved game.
  game.Restart();
  game.PassTitle();
  // Read after the battle and the restart, so that the battle's own coins do not count towards the
  // 75.
  const int coins = player->GetCoins();
  const int chinks = game.audio.TimesPlayed(Assets::snd_coin);
  game.Tap("btn_challenges");
  game.Tap("btn_begin");
  EXPECT_EQ(game.audio.TimesPlayed(Assets::snd_coin), chinks + 1);
  EXPECT_THAT(log, testing::Contains("event: reward_claim reward=MatchX_1_0").Times(1));
  EXPECT_TRUE(game.Find("go_no_challenges"));

  // A second restart shows that both the payment and the removal from the list were saved.
  game.Restart();
  game.PassTitle();
  EXPECT_EQ(player->GetCoins(), coins + 75);
  EXPECT_THAT(challengesLog->activeChallenges, testing::IsEmpty());
}

TEST_F(ChallengesScreen, TheButtonBeginsAChallengeThatHasNotStartedAndPaysNothing) {
  Driver& game = LaunchWithoutChallenges();
  Challenge& challenge = Offer<ChallengeAdvancePath>(3, 0, 4);
  // Offer has started it, so this puts it back to waiting. The button then reads "Start" and must
  // begin the challenge without paying.
  challenge.started = false;
  const int coins = player->GetCoins();
  game.Tap("btn_challenges");
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Start", "7 days"}));

  game.Tap("btn_begin");
  EXPECT_FALSE(game.Find("btn_begin"));
  EXPECT_EQ(player->GetCoins(), coins);
  game.Wait(2);
  EXPECT_THAT(game.VisibleTexts(), testing::Contains("6d 23:59"));
  // The whole length passes at once. The entry first stays and reads "Ended", and opening the
  // screen again removes it.
  game.JumpClock(Days{7});
  game.Wait(2);
  EXPECT_THAT(game.VisibleTexts(), testing::Contains("Ended"));

  mcm->SetActive(ScreenId::Challenges);
  EXPECT_TRUE(game.Find("go_no_challenges")) << "the clean-up has left nothing to list";
}

TEST_F(ChallengesScreen, AClockSetBackWhileTheyAreShownLeavesNoneLongerThanItsOwnLength) {
  Driver& game = LaunchWithoutChallenges();
  // A visit to christmas far ahead, and back.
  const Instant today = GameControl::Now();
  // JumpClock takes a difference and not a date. The jump back is worked out from the clock at
  // that moment, so the time spent in between is taken off too.
  game.JumpClock(Utc({2100, 12, 24, 12}) - today);
  ChallengesFactory::AddSpecialChallenge(ChallengeSpecialId::christmas_reindeer_get);
  game.JumpClock(today - GameControl::Now());
  OfferMatches(50);
  OfferMatches(200).Start(Challenge::DURATION_3_DAYS);
  game.Tap("btn_challenges");
  game.Wait(1);
  // The special one was begun in 2100 and would have decades to go, but is cut to its own 17 days.
  // The other two end at the same time of day, 12 hours from now.
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"16d 23:59", "11:59", "2d 11:59"}));

  // A day back would leave 35:59 and 3d 11:59. Both are cut to their full lengths, one day and
  // three days.
  game.JumpClock(-Days{1});
  game.Wait(2);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"16d 23:59", "23:59", "2d 23:59"}));
  // The cut is kept when the clock goes forward again: one day less from 23:59 is "Ended", where
  // the uncut end would still leave 11:59.
  game.JumpClock(Days{1});
  game.Wait(2);
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"15d 23:59", "Ended", "1d 23:59"}));
}

TEST_F(ChallengesScreen, EachKindIsDescribed) {
  LaunchWithoutChallenges();
  // Joins description and progress with a bar, so that one comparison covers both.
  const auto textsOf = [](const Challenge& c) {
    return ChallengeTexts::Description(c) + "|" + ChallengeTexts::Progress(c);
  };
  EXPECT_EQ(textsOf(ChallengeCollectItems({ItemId::chris_cane}, 12)), "Gather 12|0/12");
  EXPECT_EQ(textsOf(ChallengeGetNewAnimals(1, Rarity::any)), "Find 1 new animal|0/1");
  EXPECT_EQ(textsOf(ChallengeGetNewAnimals(4, Rarity::any)), "Find 4 new animals|0/4");
  EXPECT_EQ(textsOf(ChallengeMatchX(5, 9, ChallengeMatchX::EXACTLY, -1, 0)), "Match 5 tiles|0/9");
  EXPECT_EQ(textsOf(ChallengeReach(JobId::Swamp_200, 0, 0)), "Beat level 20 in the Swamp|17/20");
  EXPECT_EQ(textsOf(ChallengeReach(JobId::Swamp_100, 0, 0)), "Beat level 10 in the Swamp|10/10") << "at most the goal";
  ChallengeMatchX overdone(3, 9, ChallengeMatchX::AT_LEAST, -1, 0);
  // More matches than the goal, 12 of 9, must still read 9/9.
  overdone.matched = 12;
  EXPECT_THAT(textsOf(overdone), testing::EndsWith("|9/9"));

  GameControl::settings->langIdx = LanguagesManager::RUSSIAN;
  EXPECT_EQ(textsOf(ChallengeMatchX(4, 9, ChallengeMatchX::EXACTLY, -1, 0)), "Ряды из 4 фишек|0/9");
  EXPECT_EQ(textsOf(ChallengeMatchX(5, 9, ChallengeMatchX::EXACTLY, -1, 0)), "Ряды из 5 фишек|0/9");
  EXPECT_EQ(textsOf(ChallengeMatchX(3, 50, ChallengeMatchX::AT_LEAST, -1, 0)), "Ряды из 3 фишек и больше|0/50");
  std::vector<std::string> lengths;
  // Levels 1 to 5 last 1, 2, 3, 7 and 14 days, which between them need all three Russian forms of
  // the word for day.
  for (int level = 1; level <= 5; ++level) lengths.push_back(ChallengeTexts::Length(Challenge({}, level)));
  EXPECT_THAT(lengths, ElementsAre("1 день", "2 дня", "3 дня", "7 дней", "14 дней"));
}

TEST_F(ChallengesScreen, TheInfoHoldsTheListStillAndAnyReleaseClosesIt) {
  Driver& game = LaunchWithoutChallenges();
  // Six entries make the list long enough to be scrolled by the swipe at the end.
  for (int i = 0; i < 6; ++i) OfferMatches(50);
  game.Tap("btn_challenges");
  const float top = HeightOf(game, "challenge#0");
  EXPECT_EQ(top - HeightOf(game, "challenge#1"), 560);

  const Vec2 info = Driver::CentreOf(*game.Find("challenge#1/btn_info"));
  const Vec2 away = info + Vec2{-300, 200};
  // Pressed, moved and released by hand, because the panel has to be looked at while the finger is
  // down. The drag goes 200 up, which would scroll the list if the panel did not hold it.
  game.stage().input().Press(info);
  game.Tick(2);
  game.stage().input().Move(away);
  game.Tick(2);
  EXPECT_TRUE(game.Find("challenge#1/pnl_info"));
  game.stage().input().Release(away);
  game.Tick(2);
  EXPECT_FALSE(game.Find("pnl_info"));
  EXPECT_EQ(HeightOf(game, "challenge#0"), top);

  game.Swipe({768, 400}, {768, 700});
  // The same list follows an ordinary swipe of 300, within 6, so it was the panel that held it
  // before.
  EXPECT_NEAR(HeightOf(game, "challenge#0"), top + 300, 6);
}

TEST_F(ChallengesScreen, TheSearchLeadsStraightToTheOnlyRegionThatHasTheItem) {
  Driver& game = LaunchWithoutChallenges();
  // Just one region has this item, so no choice is offered and the path opens at once, filtered by
  // the item.
  OfferToBring(ItemId::apple_red);
  game.Tap("btn_challenges");
  game.Tap("btn_search");
  EXPECT_TRUE(game.IsShowing(ScreenId::Path));
  EXPECT_TRUE(game.Find("Forest_10"));
  EXPECT_THAT(GameControl::pathFilter, ElementsAre(ItemId::apple_red));
}

TEST_F(ChallengesScreen, OtherwiseTheSearchListsTheRegionsUntilATapOutside) {
  Driver& game = LaunchWithoutChallenges();
  OfferToBring(ItemId::carrot);
  OfferToBring(ItemId::lny_coin);
  game.Tap("btn_challenges");
  game.Tap("challenge#1/btn_search");
  EXPECT_TRUE(game.Find("txt_not_found")) << "no path has it";
  // A tap beside the bubble closes it.
  game.Tap(Vec2{768, 40});
  EXPECT_FALSE(game.Find("go_bubble"));

  // The button opens the list, closes it and opens it again, so the bubble is there for the checks
  // that follow.
  game.Tap("challenge#0/btn_search");
  game.Tap("challenge#0/btn_search");
  EXPECT_FALSE(game.Find("go_bubble"));
  game.Tap("challenge#0/btn_search");
  EXPECT_TRUE(game.Find("region_line#4"));
  game.Tap("spr_btn_path");
  EXPECT_TRUE(game.IsShowing(ScreenId::Path));
  EXPECT_THAT(GameControl::pathFilter, ElementsAre(ItemId::carrot));
}

TEST_F(ChallengesScreen, TheReindeerIsWonOnceForEachClaimAndOfferedAgain) {
  Driver& game = LaunchWithoutChallenges({.now = CHRISTMAS_EVE});
  // Looks the creature up at each call, so it can still be used after the restart. A creature that
  // is not owned counts as 0.
  const auto reindeer = [] {
    const CreaturePtr creature = den->FindCreature(CardId::n_reindeer_christmas_1);
    return creature ? creature->times : 0;
  };
  const int before = reindeer();
  WinSpecial(ChallengeSpecialId::christmas_reindeer_get);
  // Fills the list so that it could scroll, which gives the swipe made under the window something
  // to move.
  for (int i = 0; i < 4; ++i) OfferMatches(50);
  game.Tap("btn_challenges");
  const float top = HeightOf(game, "challenge#0");
  // Taken before the window opens, so that the same spot can be tapped while the window lies over
  // it.
  const Vec2 home = Driver::CentreOf(*game.Find("btn_home"));
  TapAndWait(game, "btn_begin");
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(GetString("RWD_CHRISTMAS_REINDEER")));

  game.Swipe({768, 100}, {768, 300});
  game.Tap(home);
  EXPECT_TRUE(game.IsShowing(ScreenId::Challenges)) << "the window takes every touch";
  EXPECT_EQ(HeightOf(game, "challenge#0"), top);

  game.Tap("btn_ok");
  EXPECT_FALSE(mcm->IsModalOpen());
  // Scrolls to the end of the list, where the challenge offered anew must stand with its progress
  // back at 0.
  game.Swipe({768, 100}, {768, 1500});
  EXPECT_THAT(game.VisibleTexts(), IsSupersetOf({"Gather 12", "0/12"}));
  game.Restart();
  EXPECT_EQ(reindeer(), before + 1);
}

TEST_F(ChallengesScreen, AReindeerClaimedAtTheNewYearIsNotCalledAPanda) {
  // Won for christmas but claimed in another season, so the window must use the general text and
  // not one chosen by the date.
  Driver& game = LaunchWithoutChallenges({.now = LUNAR_NEW_YEAR});
  WinSpecial(ChallengeSpecialId::christmas_reindeer_get);
  game.Tap("btn_challenges");
  TapAndWait(game, "btn_begin");
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(GetString("RWD_CREATURE")));
}

TEST_F(ChallengesScreen, NewClothesAreKeptAndWornOnlyIfThePlayerSaysSo) {
  using enum EquipmentId;
  // Each pass launches a new game. The clothes must be owned either way after the restart, and the
  // answer decides only what is worn.
  for (const bool wear : {false, true}) {
    Driver& game = LaunchWithoutChallenges({.now = LUNAR_NEW_YEAR});
    WinSpecial(ChallengeSpecialId::lny_20_dara_fisherman);
    game.Tap("btn_challenges");
    TapAndWait(game, "btn_begin");
    game.Tap(wear ? "btn_put_on" : "btn_not_now");
    EXPECT_FALSE(mcm->IsModalOpen());
    EXPECT_FALSE(game.Find("challenge"));

    game.Restart();
    EXPECT_TRUE(den->OwnsClothes(Den::HERO, s_lynx_3_lny_fisherman));
    EXPECT_EQ(den->WornClothes(Den::HERO), wear ? s_lynx_3_lny_fisherman : s_lynx_3_basic_1);
  }
}

TEST_F(ChallengesScreen, TheTaigaIsAnnouncedUnlessItHasOpenedMeanwhile) {
  for (const bool opened : {false, true}) {
    Driver& game = LaunchWithoutChallenges({.now = CHRISTMAS_EVE});
    WinSpecial(ChallengeSpecialId::christmas_unlock_cold);
    // Opens the land after the win but before the claim. There is then nothing to announce, yet
    // the claim must still take the challenge off the list.
    if (opened) MissionFactory::UnlockMission(MissionId::cold);
    game.Tap("btn_challenges");
    TapAndWait(game, "btn_begin");
    EXPECT_EQ(game.IsShowing(ScreenId::Unlocks), !opened);
    if (!opened) game.Tap("btn_ok");
    EXPECT_TRUE(MissionFactory::IsActive(MissionId::cold));
    EXPECT_FALSE(game.Find("challenge"));
  }
}

}  // namespace
}  // namespace fern
