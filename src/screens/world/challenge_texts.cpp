/*
 * Turns a challenge into the short texts of its slot. Description goes by the challenge's type and
 * casts to the class that belongs to it, while Progress tries the classes one after the other.
 * Both share TargetJob for a challenge to reach a job, and Reward and Info look for the words of a
 * special challenge before the ordinary ones. Nothing is stored here; each call works from the
 * challenge as it stands.
 */
#include "screens/world/challenge_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/job.h"
#include "catalogue/levels/job_factory.h"
#include "core/text.h"
#include "meta/jobs_log.h"
#include "meta/regions.h"
#include "shell/shell.h"
#include "shell/widgets/common_texts.h"

namespace fern::ChallengeTexts {
namespace {

// Russian nouns take another form after five and more.
constexpr int LAST_OF_FEW = 4;

// Casting a reference throws std::bad_cast on the wrong class, so a challenge's type and its class
// must agree.
template <typename Kind>
const Kind& As(const Challenge& challenge) {
  return dynamic_cast<const Kind&>(challenge);
}

// "Find 4 new animals", the noun agreeing with the number.
std::string Phrase(std::string_view verbKey, int number, std::string_view nounKey = "") {
  const std::string start = fmt::format("{} {}", GetStringFUC(verbKey), number);
  // Without a noun key the text ends at the number.
  return nounKey.empty() ? start : start + " " + GetStringByCount(nounKey, number);
}

std::string MatchDescription(const ChallengeMatchX& match) {
  // In Russian, 4 tiles still take the 2A key and 5 take 2B; other languages keep 2A for any
  // number.
  const bool many =
      match.n_to_match > LAST_OF_FEW && LanguagesManager::GetSelectedLanguage() == LanguagesManager::RUSSIAN;
  const std::string tiles = Phrase("CHAL_MATCH", match.n_to_match, many ? "CHAL_MATCH_2B" : "CHAL_MATCH_2A");
  return match.mode == ChallengeMatchX::AT_LEAST ? tiles + " " + GetString("CHAL_MATCH_3") : tiles;
}

// Callers use the job at once without testing it, so jobId has to name one that the factory can
// supply.
std::shared_ptr<Job> TargetJob(const Challenge& challenge) {
  return JobFactory::GetJob(As<ChallengeReach>(challenge).jobId, 0);
}

// Whatever is done past the goal, such as levels beaten beyond the one to reach, counts for nothing more.
std::string OutOf(int done, int needed) { return fmt::format("{}/{}", std::min(done, needed), needed); }

std::string_view SpecialRewardKey(ChallengeSpecialId sId) {
  using enum ChallengeSpecialId;
  switch (sId) {
    case christmas_unlock_cold: return "CHAL_RWD_UNLOCK_COLD";
    case christmas_santa_dara: return "CHAL_RWD_CHR_DARA_SANTA";
    case christmas_reindeer_get: return "CHAL_RWD_CHRISTMAS_REINDEER";
    case lny_20_dara_fisherman: return "CHAL_RWD_LNY_DARA_FISHERMAN";
    case lny_20_panda_get: return "CHAL_RWD_LNY_PANDA";
    case lny_20_dara_panda_keeper: return "CHAL_RWD_LNY_DARA_PANDA_KEEPER";
    // Empty tells Reward that there are no special words, and it goes on to the coins.
    default: return "";
  }
}

// The name lands in the middle of the key: "X" looks up "CHAL_X_INFO". Info takes an empty result
// as a sign to use its other key.
std::string InfoOf(const std::string& name) {
  return FirstToUpper(LanguagesManager::FindString("CHAL_" + name + "_INFO"));
}

}  // namespace

std::string Description(const Challenge& challenge) {
  using enum ChallengeType;
  switch (challenge.type) {
    // No number here, nor for CollectAndGive: the slot has the count from Progress beside the
    // icons.
    case Collect: return GetStringFUC("CHAL_GET");
    case CollectItems: return Phrase("CHAL_GET", As<ChallengeCollect>(challenge).needed);
    case CollectAndGive: return GetStringFUC("CHAL_COLLECTANDGIVE");
    case WinFights: return Phrase("CHAL_WIN", As<ChallengeFight>(challenge).number);
    case GetNewAnimals: {
      const int needed = As<ChallengeGetNewAnimals>(challenge).needed;
      // One animal takes the 2A key, and 4 take 2B; GetStringByCount then gets the number as well.
      return Phrase("CHAL_GETNEWANIMALS", needed, needed == 1 ? "CHAL_GETNEWANIMALS_2A" : "CHAL_GETNEWANIMALS_2B");
    }
    case MatchX: return MatchDescription(As<ChallengeMatchX>(challenge));
    case ReachJob: {
      const std::shared_ptr<Job> job = TargetJob(challenge);
      const RegionId region = RegionFactory::GetMissionRegion(job->missionId);
      // The region's name completes the key, so a region that can hold a target job needs a
      // CHAL_REACH_ text of its own.
      return Phrase("CHAL_REACH", job->number, "CHAL_REACH_" + UpperName(region));
    }
    case AdvancePath:
      return Phrase("CHAL_ADVANCEPATH", As<ChallengeAdvancePath>(challenge).needed, "CHAL_ADVANCEPATH_2");
    case GetSpecies: return Phrase("CHAL_GETSPECIES", As<ChallengeGetSpecies>(challenge).needed, "CHAL_GETSPECIES_2");
    default: return "";
  }
}

std::string Progress(const Challenge& challenge) {
  // Casting a pointer gives null on the wrong class instead of throwing, which lets the tests
  // below run in turn.
  const Challenge* const any = &challenge;
  if (const auto* c = dynamic_cast<const ChallengeCollect*>(any)) return OutOf(c->collected, c->needed);
  if (const auto* c = dynamic_cast<const ChallengeGetNewAnimals*>(any)) return OutOf(c->adquired, c->needed);
  if (const auto* c = dynamic_cast<const ChallengeGetSpecies*>(any)) return OutOf(c->adquired, c->needed);
  if (const auto* c = dynamic_cast<const ChallengeMatchX*>(any)) return OutOf(c->matched, c->target);
  if (const auto* c = dynamic_cast<const ChallengeAdvancePath*>(any)) return OutOf(c->advanced, c->needed);
  // What is left has no count to show, except a job to reach, whose progress is in the jobs log
  // and not in the challenge.
  if (challenge.type != ChallengeType::ReachJob) return "";
  const std::shared_ptr<Job> job = TargetJob(challenge);
  // With job 10 as the goal, 7 as the last one completed reads "7/10", and 12 reads "10/10".
  return OutOf(GameControl::jobsLog->LastJobCompleted(job->missionId), job->number);
}

std::string Reward(const Challenge& challenge) {
  // This goes first, so a special challenge without a reward says nothing either.
  if (!challenge.reward) return "";
  if (const std::string_view key = SpecialRewardKey(challenge.sId); !key.empty()) return GetStringFUC(key);
  const auto* reward = std::get_if<RewardCoins>(&*challenge.reward);
  // A reward of another kind that has no special words leaves the text empty.
  return reward ? fmt::format("{} {}", reward->coins, GetStringByCount("COINS_AFTER_NUMBER", reward->coins)) : "";
}

std::string Length(const Challenge& challenge) { return DaysText(ChallengesFactory::GetDuration(challenge.level)); }

std::string Info(const Challenge& challenge) {
  const std::string own = challenge.sId == ChallengeSpecialId::none ? "" : InfoOf(UpperName(challenge.sId));
  // A special challenge without words of its own falls back on those for its type.
  return own.empty() ? InfoOf(UpperName(challenge.type)) : own;
}

}  // namespace fern::ChallengeTexts
