/*
 * Adds the stops for the challenges window, in its kinds and seasons, and for the reward windows.
 * The veteran's own challenges depend on the day and on chance play, so most stops clear or
 * rewrite the list first and open the window afterwards. Seasonal stops also move the clock, which
 * decides the events that are on.
 */
#include "engine/input.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/jobs_log.h"
#include "playtest/tour.h"
#include "screens/world/reward_windows.h"

namespace fern {
namespace {

using GameControl::challengesLog;

void TravelTo(Driver& game, Instant day) {
  // The jump may go backwards: from the usual start on 10 June 2025, 1 February lies 129 days
  // back.
  game.JumpClock(day - GameControl::Now());
  challengesLog->activeChallenges.clear();
}

// The veteran has won all that an event offers, so these are as a new player gets them.
void ShowSeason(Driver& game, Instant day) {
  TravelTo(game, day);
  // Leaves the hero a single piece of equipment. This and the mission must go before the
  // challenges are added, so that the event finds a player without its rewards.
  GameControl::den->equipment[Den::HERO].resize(1);
  std::erase(GameControl::jobsLog->activeMissions, MissionId::cold);
  EventFactory::AddActiveEventChallenges();
  game.Tap("btn_challenges");
}

void ShowOtherKinds(Driver& game) {
  auto& active = challengesLog->activeChallenges;
  active.clear();
  ChallengesFactory::AddChallenge(ChallengeType::GetSpecies, Challenge::DURATION_3_DAYS);
  ChallengesFactory::AddChallenge(ChallengeType::WinFights, Challenge::DURATION_DAY, 1);
  // back() is the challenge added last, so each change has to follow its own AddChallenge. This
  // one ends at the present moment, and the next has not started.
  active.back()->reward = RewardCoins{500};
  active.back()->end = GameControl::Now();
  ChallengesFactory::AddChallenge(ChallengeType::AdvancePath, Challenge::DURATION_DAY, 4);
  active.back()->started = false;
  game.Tap("btn_challenges");
}

}  // namespace

void AddChallengeStops(Tour& tour) {
  tour.Add("challenges", [](Driver& game) { game.Tap("btn_challenges"); });
  tour.Add("challenges_kinds", ShowOtherKinds);
  tour.Add("challenges_none", [](Driver& game) {
    challengesLog->activeChallenges.clear();
    game.Tap("btn_challenges");
  });
  tour.Add("challenges_christmas", [](Driver& game) { ShowSeason(game, Utc({2025, 12, 24, 12})); });
  tour.Add("challenges_new_year", [](Driver& game) { ShowSeason(game, Utc({2025, 2, 1, 12})); });
  tour.Add("challenges_info", [](Driver& game) {
    ShowSeason(game, Utc({2025, 12, 24, 12}));
    // Pressed and not released, so that what shows under a held finger is still there for the
    // picture.
    game.stage().input().Press(Driver::CentreOf(*game.Find("challenge#1/btn_info")));
  });
  tour.Add("challenges_where", [](Driver& game) {
    for (const auto& challenge : challengesLog->activeChallenges) {
      // The cast gives null for other kinds of challenge, which stay as they are. With carrots
      // alone to collect, the search leads to the same item on each run.
      if (auto* collect = dynamic_cast<ChallengeCollect*>(challenge.get())) collect->itemIds = {ItemId::carrot};
    }
    game.Tap("btn_challenges");
    game.Tap("btn_search");
  });
  tour.Add("reward_card", [](Driver& game) {
    TravelTo(game, Utc({2025, 12, 24, 12}));
    mcm->ShowModal<RewardCardRenderer>(ScreenId::Reward_Card)->Init(CardId::n_reindeer_christmas_1);
  });
  tour.Add("reward_clothes", [](Driver&) {
    mcm->ShowModal<RewardClothesRenderer>(ScreenId::Reward_Clothes)->Init(Den::HERO, EquipmentId::s_lynx_3_christmas);
  });
}

}  // namespace fern
