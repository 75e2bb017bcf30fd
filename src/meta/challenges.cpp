/*
 * Keeps the progress of challenges, their time limits and the log that holds them. The Credit
 * functions find the live challenges of one class and pass an amount on to Progress, which caps
 * the count, marks completion and saves. A challenge either has a window of its own or follows a
 * period that the log times for several at once. Cleaning the log asks for both time and
 * completion, so a finished challenge stays until it is claimed.
 */
#include "meta/challenges.h"

#include <algorithm>

#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"

namespace fern {
namespace {

constexpr int GOAL_PER_LEVEL = 10;

// With ids 0, 1 and 3 on the log this gives 2. Only the log is searched, so a new challenge has to
// be added before the next one is made, or both get the same id. The log must exist.
int FreeId() {
  const auto& active = GameControl::challengesLog->activeChallenges;
  int id = 0;
  while (FindIf(active, [id](const auto& challenge) { return challenge->id == id; })) ++id;
  return id;
}

Instant LocalMidnight(Days fromToday) {
  // The days are added in local time, before the conversion, so that a day of 23 or 25 hours still
  // ends at midnight.
  return GameControl::Zone().ToUtc(StartOfDay(GameControl::LocalNow()) + fromToday);
}

// The live challenges of one class, its subclasses included.
template <typename Kind>
std::vector<Kind*> Live() {
  // The pointers are borrowed: they hold only while their challenges stay on the log.
  std::vector<Kind*> found;
  if (!GameControl::challengesLog) return found;
  for (const auto& challenge : GameControl::challengesLog->activeChallenges) {
    if (auto* kind = dynamic_cast<Kind*>(challenge.get())) found.push_back(kind);
  }
  return found;
}

}  // namespace

Challenge::Challenge(ChallengeType type, int level) : id(FreeId()), type(type), level(level) {}

void Challenge::Start(int d) {
  duration = d;
  start = LocalMidnight(Days{0});
  // Today counts as the first day: three days begun at noon on the 10th end at the midnight that
  // opens the 13th.
  end = LocalMidnight(Days{d});
  started = true;
}

bool Challenge::IsActive() const {
  // These two durations go by the challenge's own window, both ends included; the others ignore
  // `end` and finish with the log's period.
  if (duration == DURATION_NOT_SET || duration == DURATION_EVENT) {
    return start <= GameControl::Now() && GameControl::Now() <= end;
  }
  return !GameControl::challengesLog->PeriodIsOver(duration);
}

void Challenge::Progress(int& count, int amount, int goal) {
  // At 8 of 10, an amount of 5 gives 10, not 13, and so meets the equality test below. Later
  // credits leave the count at the goal.
  count = std::min(count + amount, goal);
  if (count == goal) completed = true;
  GameControl::SaveChallenges();
}

ChallengeCollect::ChallengeCollect(ChallengeType type, std::vector<ItemId> itemIds, int number, int level)
    : Challenge(type, level), itemIds(std::move(itemIds)), needed(number) {}

ChallengeCollectAndGive::ChallengeCollectAndGive(std::vector<ItemId> itemIds, int number, int level)
    : ChallengeCollect(ChallengeType::CollectAndGive, std::move(itemIds), number, level) {}

ChallengeCollectItems::ChallengeCollectItems(std::vector<ItemId> itemIds, int number)
    : ChallengeCollect(ChallengeType::CollectItems, std::move(itemIds), number, 1) {}

// The goal grows with the level: level 3 asks for 30.
ChallengeFight::ChallengeFight(ChallengeType type, int level)
    : Challenge(type, level), number(GOAL_PER_LEVEL * level) {}

ChallengeGetNewAnimals::ChallengeGetNewAnimals(int n, Rarity rarity)
    : Challenge(ChallengeType::GetNewAnimals, 0), needed(n), rarity(rarity) {}

ChallengeGetSpecies::ChallengeGetSpecies(std::vector<CreatureFamily> family, int needed, Rarity rarity)
    : Challenge(ChallengeType::GetSpecies, 0), species(std::move(family)), needed(needed), rarity(rarity) {}

ChallengeMatchX::ChallengeMatchX(int n_to_match, int target, int mode, int scenario_difficulty, int level)
    : Challenge(ChallengeType::MatchX, level),
      n_to_match(n_to_match),
      target(target),
      mode(mode),
      scenario_difficulty(scenario_difficulty) {}

ChallengeReach::ChallengeReach(JobId jobId, int difficulty, int level)
    : Challenge(ChallengeType::ReachJob, level), jobId(jobId), difficulty(difficulty) {}

// Nothing credits this kind as the player advances, so completion is worked out when asked. A job
// numbered 12 is reached once the last completed one is 12 or higher. The flag is set but never
// cleared here.
bool ChallengeReach::IsCompleted() {
  const std::shared_ptr<Job> job = JobFactory::GetJob(jobId, 0);
  if (GameControl::jobsLog->LastJobCompleted(job->missionId) >= job->number) completed = true;
  GameControl::SaveChallenges();
  return completed;
}

ChallengeUseAbility::ChallengeUseAbility(AbilityTypeId abilityTypeId, int level)
    : Challenge(ChallengeType::UseAbility, level), abilityTypeId(abilityTypeId), number(GOAL_PER_LEVEL * level) {}

ChallengeAdvancePath::ChallengeAdvancePath(int number, int /*difficulty*/, int level)
    : Challenge(ChallengeType::AdvancePath, level), needed(number) {}

bool ChallengesLog::PeriodIsOver(int duration) const {
  // By the local clock, so that a period ends at midnight also when summer time begins or ends in it.
  const auto hasRun = [duration](Instant start) {
    // A three-day period begun at Monday's midnight is over at the first moment of Thursday.
    return GameControl::LocalNow() - GameControl::Zone().ToLocal(start) >= Days{duration};
  };
  switch (duration) {
    case Challenge::DURATION_DAY: return hasRun(lastDailyStart);
    case Challenge::DURATION_3_DAYS: return hasRun(lastThreeDaysStart);
    case Challenge::DURATION_WEEK: return hasRun(lastWeeklyStart);
    default: return false;
  }
}

// A duration other than DURATION_DAY sets the three-day start, so pass one of those two.
void ChallengesLog::StartPeriod(int duration) {
  (duration == Challenge::DURATION_DAY ? lastDailyStart : lastThreeDaysStart) = LocalMidnight(Days{0});
}

void ChallengesLog::CleanChallenges() {
  // One at a time: IsCompleted may save the list, which has to be whole then.
  for (int i = Count(activeChallenges) - 1; i >= 0; --i) {
    Challenge& challenge = *activeChallenges[i];
    // IsActive is asked first, so IsCompleted and its possible save are left to challenges whose
    // time is up.
    const bool keep = challenge.reward && (challenge.IsActive() || challenge.IsCompleted());
    // Going from the back, an erasure shifts only entries already visited.
    if (!keep) activeChallenges.erase(activeChallenges.begin() + i);
  }
}

// Given `none`, this would remove the generated challenges together, which is why TakeReward tests
// the id first.
void ChallengesLog::RemoveActiveChallenge(ChallengeSpecialId csId) {
  std::erase_if(activeChallenges, [csId](const auto& challenge) { return challenge->sId == csId; });
}

namespace Challenges {

void CreditCollected(ItemId itemId, int number) {
  for (ChallengeCollect* challenge : Live<ChallengeCollect>()) {
    // One pickup counts in full for each challenge that lists the item.
    if (Contains(challenge->itemIds, itemId)) challenge->AddItem(number);
  }
}

void CreditMatch(int tiles) {
  for (ChallengeMatchX* challenge : Live<ChallengeMatchX>()) {
    // With n_to_match at 4, a match of five tiles counts for AT_LEAST but not for EXACTLY.
    if (challenge->Counts(tiles)) challenge->AddMatch();
  }
}

void CreditNewAnimal() {
  for (ChallengeGetNewAnimals* challenge : Live<ChallengeGetNewAnimals>()) {
    if (challenge->rarity == Rarity::any) challenge->AddNewAnimal();
  }
}

void CreditSpecies(CreatureFamily family) {
  for (ChallengeGetSpecies* challenge : Live<ChallengeGetSpecies>()) {
    // The caller passes no rarity, so a challenge that asks for a particular one gets no credit
    // here.
    if (challenge->rarity == Rarity::any && Contains(challenge->species, family)) challenge->AddAnimal();
  }
}

void CreditPathStep() {
  for (ChallengeAdvancePath* challenge : Live<ChallengeAdvancePath>()) challenge->Add(1);
}

}  // namespace Challenges
}  // namespace fern
