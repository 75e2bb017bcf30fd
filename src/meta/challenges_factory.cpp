/*
 * Makes the player's challenges and puts them in the challenges log. Initialize adds those of the
 * running event, then renews the daily and three-day sets. RenewPeriod decides whether a period
 * may begin, the Draw functions pick a type, and Generate turns type, duration and level into a
 * challenge. Event challenges take another path: MakeSpecial builds them by id, and
 * AddSpecialChallenge ends them with their event. All of it works on the live records of
 * GameControl, so the den, the inventory and both logs must be loaded first.
 */
#include "abilities/ability.h"
#include "battle/creature.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/challenges.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"

namespace fern::ChallengesFactory {
namespace {

using GameControl::challengesLog;
using GameControl::GetRandom;
using ChallengePtr = std::shared_ptr<Challenge>;

constexpr int DAILY_COINS = 75;
constexpr int THREE_DAYS_COINS = 250;
constexpr int FOUR_TILES_PERCENT = 25;
constexpr int ANY_DIFFICULTY = -1;

// The day's first challenge sends the player along the path this often, until little of the map is left to open.
constexpr int PATH_PERCENT = 29;
// With the five regions that LoadGame opens, the map counts 5 * 40 = 200 jobs, so the first daily
// can be a path challenge only while fewer than 180 are open.
constexpr int JOBS_PER_REGION = 40;
constexpr int LAST_STRETCH = 20;

// Otherwise a den this small is asked to grow.
constexpr int SMALL_DEN_MIN = 6;
constexpr int SMALL_DEN_MAX = 12;

// From this size on, new animals are harder to come by.
constexpr int LARGE_DEN = 15;

// Kind is named at the call and the rest is deduced. The reward replaces whatever the constructor
// set, so a call that passes {} leaves the challenge without one.
template <typename Kind, typename... Arguments>
ChallengePtr Make(std::optional<GameReward> reward, Arguments... arguments) {
  ChallengePtr challenge = std::make_shared<Kind>(std::move(arguments)...);
  challenge->reward = std::move(reward);
  return challenge;
}

// Each job is read at level 0, whatever levels are open. An item shared by several jobs is listed
// once, so it is no likelier to be drawn.
std::vector<ItemId> ItemsOfOpenJobs() {
  std::vector<ItemId> items;
  for (const auto& info : GameControl::jobsLog->activeJobs) {
    const std::shared_ptr<Job> job = JobFactory::GetJob(info->jobId, 0);
    for (const ItemId item : job->plane.itemIds) AddOnce(items, item);
  }
  return items;
}

// Repeats are kept, unlike in ItemsOfOpenJobs: an ability that three creatures have fills three
// places in the list that Generate draws from.
std::vector<AbilityTypeId> AbilitiesOfDen() {
  std::vector<AbilityTypeId> types;
  for (const CreaturePtr& creature : GameControl::den->creatures) {
    for (const auto& ability : creature->abilities) {
      if (ability) types.push_back(ability->typeId);
    }
  }
  return types;
}

std::vector<CreatureFamily> DrawSpecies() {
  using enum CreatureFamily;
  const std::vector<std::vector<CreatureFamily>> choices = {{Canids, Felines}, {Rodents}, {Smallbirds}};
  return GameControl::rand.Pick(choices);
}

// Null for a type that is only a name, and when there is nothing to draw its goal from.
ChallengePtr Generate(ChallengeType type, int duration, int level) {
  const bool threeDays = duration == Challenge::DURATION_3_DAYS;
  const RewardCoins coins{threeDays ? THREE_DAYS_COINS : DAILY_COINS};
  // 24 at level 0, 40 at level 1, 56 at level 2. Collect asks for this once, while CollectAndGive
  // multiplies it by the duration.
  const int itemsADay = 16 * level + 24;

  switch (type) {
    case ChallengeType::Collect: {
      const std::vector<ItemId> items = ItemsOfOpenJobs();
      return items.empty() ? nullptr : Make<ChallengeCollect>({}, type, items, itemsADay, level);
    }
    case ChallengeType::CollectAndGive: {
      const std::vector<ItemId> items = ItemsOfOpenJobs();
      if (items.empty()) return nullptr;
      return Make<ChallengeCollectAndGive>(coins, std::vector{GameControl::rand.Pick(items)}, itemsADay * duration,
                                           level);
    }
    case ChallengeType::MatchX: {
      const bool fours = GetRandom(100) < FOUR_TILES_PERCENT;
      const int target = fours ? (threeDays ? 15 : 5) : (threeDays ? 200 : 50);
      return Make<ChallengeMatchX>(coins, fours ? 4 : 3, target, ChallengeMatchX::AT_LEAST, ANY_DIFFICULTY, level);
    }
    case ChallengeType::UseAbility: {
      const std::vector<AbilityTypeId> abilities = AbilitiesOfDen();
      return abilities.empty() ? nullptr : Make<ChallengeUseAbility>({}, GameControl::rand.Pick(abilities), level);
    }
    case ChallengeType::WinFights: return Make<ChallengeFight>({}, type, level);
    case ChallengeType::GetNewAnimals: return Make<ChallengeGetNewAnimals>(coins, threeDays ? 4 : 1, Rarity::any);
    case ChallengeType::AdvancePath: return Make<ChallengeAdvancePath>(coins, threeDays ? 10 : 3, 0, level);
    case ChallengeType::GetSpecies:
      return Make<ChallengeGetSpecies>(coins, DrawSpecies(), duration * (level + 1), Rarity::any);
    default: return nullptr;
  }
}

// Every case must carry a reward, since AddSpecialChallenge reads it without asking whether there
// is one. Its id must also be in the list of an event, or EventOf gives none and the end falls on
// FIRST_INSTANT.
ChallengePtr MakeSpecial(ChallengeSpecialId sId) {
  using enum ChallengeSpecialId;
  switch (sId) {
    case christmas_unlock_cold: return Make<ChallengeReach>(RewardUnlock{RegionId::cold}, JobId::Forest_200, 0, 0);
    case christmas_santa_dara:
      return Make<ChallengeGetNewAnimals>(RewardClothes{EquipmentId::s_lynx_3_christmas}, 8, Rarity::any);
    case christmas_reindeer_get:
      return Make<ChallengeCollectItems>(
          RewardCard{CardId::n_reindeer_christmas_1},
          std::vector{ItemId::chris_cane, ItemId::chris_ball_red, ItemId::chris_ball_blue}, 12);
    case lny_20_dara_fisherman:
      return Make<ChallengeGetNewAnimals>(RewardClothes{EquipmentId::s_lynx_3_lny_fisherman},
                                          Count(GameControl::den->creatures) < LARGE_DEN ? 8 : 6, Rarity::any);
    case lny_20_panda_get:
      return Make<ChallengeCollect>(RewardCard{CardId::n_panda_1}, ChallengeType::Collect,
                                    std::vector{ItemId::lny_coin, ItemId::lny_lantern}, 12, 0);
    case lny_20_dara_panda_keeper:
      return Make<ChallengeAdvancePath>(RewardClothes{EquipmentId::s_lynx_3_lny_panda_keeper}, 20, 0, 0);
    default: return nullptr;
  }
}

// A creature can be won again, as another copy.
bool AlreadyHas(const GameReward& reward) {
  if (const auto* clothes = std::get_if<RewardClothes>(&reward)) {
    return GameControl::den->OwnsClothes(Den::HERO, clothes->equipmentId);
  }
  return std::holds_alternative<RewardUnlock>(reward) && MissionFactory::IsActive(MissionId::cold);
}

ChallengeType DrawFirstDailyType() {
  const bool pathDrawn = GetRandom(100) >= 100 - PATH_PERCENT;
  const int jobsOnMap = JOBS_PER_REGION * Count(GameControl::activeRegions);
  if (pathDrawn && Count(GameControl::jobsLog->activeJobs) < jobsOnMap - LAST_STRETCH) {
    return ChallengeType::AdvancePath;
  }
  const int creatures = Count(GameControl::den->creatures);
  return creatures >= SMALL_DEN_MIN && creatures <= SMALL_DEN_MAX ? ChallengeType::GetNewAnimals
                                                                  : ChallengeType::MatchX;
}

ChallengeType DrawThreeDaysType() {
  constexpr ChallengeType TYPES[] = {ChallengeType::CollectAndGive, ChallengeType::MatchX, ChallengeType::GetSpecies};
  constexpr int SHARE = 33;
  // Rolls 0 to 32, 33 to 65 and 66 to 98 give the indexes 0, 1 and 2. A draw from 100 could give
  // 99 / 33 = 3, past the end.
  return TYPES[GetRandom(Count(TYPES) * SHARE) / SHARE];
}

// Once a period is over its unfinished challenges go, and the next begins when no reward of it is left to claim.
template <typename AddChallenges>
void RenewPeriod(int duration, AddChallenges addChallenges) {
  if (!challengesLog->PeriodIsOver(duration)) return;
  auto& active = challengesLog->activeChallenges;
  std::erase_if(active, [duration](const ChallengePtr& c) { return c->duration == duration && !c->completed; });
  // A completed challenge that is still in the list holds the new period back. StartPeriod is then
  // not called, so a later call can try again.
  if (!FindIf(active, [duration](const ChallengePtr& c) { return c->duration == duration; })) {
    addChallenges();
    challengesLog->StartPeriod(duration);
  }
  // AddChallenge has saved already, but before StartPeriod. This save keeps the new start, and
  // also the removals when nothing was added.
  GameControl::SaveChallenges();
}

}  // namespace

void Initialize() {
  EventFactory::AddActiveEventChallenges();
  // Event challenges are added before this check, so a player with no items still gets them, but
  // neither daily nor three-day ones.
  if (GameControl::inventory->items.empty()) return;
  AddDailyChallenges();
  Add3DaysChallenges();
}

void AddDailyChallenges() {
  RenewPeriod(Challenge::DURATION_DAY, [] {
    AddChallenge(DrawFirstDailyType(), Challenge::DURATION_DAY);
    AddChallenge(ChallengeType::CollectAndGive, Challenge::DURATION_DAY);
  });
}

void Add3DaysChallenges() {
  RenewPeriod(Challenge::DURATION_3_DAYS, [] { AddChallenge(DrawThreeDaysType(), Challenge::DURATION_3_DAYS); });
}

void AddChallenge(ChallengeType id, int duration, int challenge_level) {
  // When Generate gives null nothing is added, yet RenewPeriod still starts the period: with no
  // open job the day has one challenge instead of two.
  if (const ChallengePtr challenge = Generate(id, duration, challenge_level)) {
    challenge->Start(duration);
    challengesLog->activeChallenges.push_back(challenge);
  }
  GameControl::SaveChallenges();
}

void AddSpecialChallenge(ChallengeSpecialId sId) {
  if (FindIf(challengesLog->activeChallenges, [sId](const ChallengePtr& c) { return c->sId == sId; })) return;
  const ChallengePtr challenge = MakeSpecial(sId);
  if (!challenge || AlreadyHas(*challenge->reward)) return;
  challenge->sId = sId;
  challenge->started = true;
  // The end is that of the event and not a duration from now, so a challenge added a day before
  // the event closes runs for one day.
  challenge->end = EventFactory::GetEndTime(EventFactory::EventOf(sId));
  challengesLog->activeChallenges.push_back(challenge);
  GameControl::SaveChallenges();
}

int GetDuration(int level) {
  constexpr int DAYS_BY_LEVEL[] = {0, 1, 2, 3, 7, 14};
  // Level 4 gives 7 and level 5 gives 14; a level below 0 or above 5 gives 0 instead of reading
  // outside the table.
  return level >= 0 && level < Count(DAYS_BY_LEVEL) ? DAYS_BY_LEVEL[level] : 0;
}

}  // namespace fern::ChallengesFactory
