#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/rewards.h"
#include "core/ability_id.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/pack_ids.h"
#include "core/time.h"
#include "core/world_ids.h"
#include "meta/challenge_ids.h"

namespace fern {

// A goal with a reward. Every operation that counts progress saves the challenges.
struct Challenge {
  static constexpr int DURATION_NOT_SET = 0;
  static constexpr int DURATION_DAY = 1;
  static constexpr int DURATION_3_DAYS = 3;
  static constexpr int DURATION_WEEK = 7;
  static constexpr int DURATION_EVENT = 1000;

  Challenge() = default;
  // Takes the smallest id that no challenge of the live log has.
  Challenge(ChallengeType type, int level);
  virtual ~Challenge() = default;

  // Runs for d days from the start of today.
  void Start(int d);
  virtual bool IsCompleted() { return completed; }
  // Whether its window or its period is still running.
  virtual bool IsActive() const;

  int id = 0;
  ChallengeSpecialId sId = ChallengeSpecialId::none;
  ChallengeType type = ChallengeType::none;
  Instant start = FIRST_INSTANT;
  Instant end = FIRST_INSTANT;
  Instant extra = FIRST_INSTANT;
  int level = 0;
  std::optional<GameReward> reward;
  bool started = false;
  bool completed = false;
  bool isNew = true;
  int duration = DURATION_NOT_SET;

 protected:
  void Progress(int& count, int amount, int goal);
};

struct ChallengeCollect : Challenge {
  ChallengeCollect() = default;
  ChallengeCollect(ChallengeType type, std::vector<ItemId> itemIds, int number, int level);

  void AddItem(int number) { Progress(collected, number, needed); }

  std::vector<ItemId> itemIds;
  int needed = 0;
  int collected = 0;
};

// Claiming it hands the items over.
struct ChallengeCollectAndGive : ChallengeCollect {
  ChallengeCollectAndGive() = default;
  ChallengeCollectAndGive(std::vector<ItemId> itemIds, int number, int level);
};

struct ChallengeCollectItems : ChallengeCollect {
  ChallengeCollectItems() = default;
  ChallengeCollectItems(std::vector<ItemId> itemIds, int number);
};

struct ChallengeFight : Challenge {
  ChallengeFight() = default;
  ChallengeFight(ChallengeType type, int level);

  int number = 0;
  int won = 0;
};

struct ChallengeGetNewAnimals : Challenge {
  ChallengeGetNewAnimals() = default;
  ChallengeGetNewAnimals(int n, Rarity rarity);

  void AddNewAnimal() { Progress(adquired, 1, needed); }

  int needed = 0;
  int adquired = 0;
  Rarity rarity = Rarity::None;
};

struct ChallengeGetSpecies : Challenge {
  ChallengeGetSpecies() = default;
  ChallengeGetSpecies(std::vector<CreatureFamily> family, int needed, Rarity rarity);

  void AddAnimal() { Progress(adquired, 1, needed); }

  std::vector<CreatureFamily> species;
  int needed = 0;
  int adquired = 0;
  Rarity rarity = Rarity::None;
};

struct ChallengeMatchX : Challenge {
  static constexpr int AT_LEAST = 0;
  static constexpr int EXACTLY = 1;

  ChallengeMatchX() = default;
  ChallengeMatchX(int n_to_match, int target, int mode, int scenario_difficulty, int level);

  bool Counts(int tiles) const { return mode == EXACTLY ? tiles == n_to_match : tiles >= n_to_match; }
  void AddMatch() { Progress(matched, 1, target); }

  int n_to_match = 0;
  int target = 0;
  int matched = 0;
  int mode = AT_LEAST;
  int scenario_difficulty = 0;
};

struct ChallengeReach : Challenge {
  ChallengeReach() = default;
  ChallengeReach(JobId jobId, int difficulty, int level);

  // Looks at the jobs log, and saves.
  bool IsCompleted() override;

  JobId jobId = JobId::none;
  int difficulty = 0;
};

struct ChallengeUseAbility : Challenge {
  ChallengeUseAbility() = default;
  ChallengeUseAbility(AbilityTypeId abilityTypeId, int level);

  AbilityTypeId abilityTypeId = AbilityTypeId::none;
  int number = 0;
  int used = 0;
};

struct ChallengeAdvancePath : Challenge {
  ChallengeAdvancePath() = default;
  ChallengeAdvancePath(int number, int difficulty, int level);

  void Add(int number) { Progress(advanced, number, needed); }

  int needed = 0;
  int advanced = 0;
};

// The challenges on offer, and when their periods began. The caller saves what it changes.
struct ChallengesLog {
  // A period is named by its days. Only those of one, three and seven days ever end.
  bool PeriodIsOver(int duration) const;
  // Starts the daily or the three-day period at today's midnight.
  void StartPeriod(int duration);

  // Drops those that ran out unfinished and those with no reward.
  void CleanChallenges();
  void RemoveActiveChallenge(ChallengeSpecialId csId);

  std::vector<std::shared_ptr<Challenge>> activeChallenges;  // Oldest first.
  Instant lastDailyStart = FIRST_INSTANT;
  Instant lastThreeDaysStart = FIRST_INSTANT;
  Instant lastWeeklyStart = FIRST_INSTANT;
};

// Tells the live challenges what the player has achieved. Without a live log nothing happens.
namespace Challenges {

void CreditCollected(ItemId itemId, int number);
void CreditMatch(int tiles);
void CreditNewAnimal();
void CreditSpecies(CreatureFamily family);
void CreditPathStep();

}  // namespace Challenges

// Makes challenges, puts them on the live log and saves it.
namespace ChallengesFactory {

// Offers the running event's challenges and, once the player has collected anything, renews the periods.
void Initialize();
void AddDailyChallenges();
void Add3DaysChallenges();
void AddChallenge(ChallengeType id, int duration, int challenge_level = 0);
void AddSpecialChallenge(ChallengeSpecialId sId);
// The days that a challenge of that level lasts.
int GetDuration(int level);

}  // namespace ChallengesFactory
}  // namespace fern
