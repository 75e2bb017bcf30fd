/*
 * Starts the challenges of the live log and pays out their rewards, saving the log after it
 * changes. A claim runs in a fixed order: it is checked, collected items are taken, the reward is
 * granted and the challenge leaves the log, so that it cannot be paid twice. The Claim that comes
 * back says what was given.
 */
#include "meta/challenge_claims.h"

#include <fmt/core.h>

#include <utility>

#include "core/lists.h"
#include "meta/den.h"
#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/inventory.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/wardrobe.h"

namespace fern::ChallengeClaims {
namespace {

using GameControl::challengesLog;

// Takes what is there: the items may have gone into a rank-up since they were collected.
void HandOverItems(const Challenge& challenge) {
  // The static_cast below checks nothing itself, so this test is what makes it valid.
  if (challenge.type != ChallengeType::CollectAndGive) return;
  const auto& collect = static_cast<const ChallengeCollect&>(challenge);
  InventoryManager::Use({{.itemId = collect.itemIds.front(), .weight = static_cast<float>(collect.needed)}});
}

Claim AddCoinsReward(int coins) {
  GameControl::player->AddCoins(coins);
  GameControl::UpdateTopBar();
  return {.coins = coins};
}

Claim AddAnimalReward(CardId cardId) {
  GameControl::den->AddCreature(cardId);
  GameControl::SaveDen();
  return {.cardId = cardId};
}

// Nothing when the player has the reward already.
std::optional<Claim> Grant(const GameReward& reward) {
  if (const auto* coins = std::get_if<RewardCoins>(&reward)) return AddCoinsReward(coins->coins);
  if (const auto* card = std::get_if<RewardCard>(&reward)) return AddAnimalReward(card->cardId);
  if (const auto* clothes = std::get_if<RewardClothes>(&reward)) {
    // When Give returns false, control runs on to the nullopt at the end, as it does for a mission
    // already active.
    if (Wardrobe::Give(Den::HERO, clothes->equipmentId)) return Claim{.clothes = clothes->equipmentId};
  }
  // The cold region is the only one that a challenge opens.
  if (std::holds_alternative<RewardUnlock>(reward) && !MissionFactory::IsActive(MissionId::cold)) {
    MissionFactory::UnlockMission(MissionId::cold);
    return Claim{.missionId = MissionId::cold};
  }
  return std::nullopt;
}

std::string AnalyticsName(const Challenge& challenge) {
  if (challenge.sId != ChallengeSpecialId::none) return NameOf(challenge.sId);
  return fmt::format("{}_{}_{}", NameOf(challenge.type), challenge.duration, challenge.level);
}

}  // namespace

std::vector<std::shared_ptr<Challenge>> Review() {
  challengesLog->CleanChallenges();
  for (const auto& challenge : challengesLog->activeChallenges) challenge->isNew = false;
  GameControl::SaveChallenges();
  // The copied list shares its challenges with the log, so the caller finds isNew already false.
  return challengesLog->activeChallenges;
}

void StartChallenge(Challenge& challenge) {
  // Sets the flag and reads its old value in one step; a second call returns here and cannot push
  // the end further off.
  if (std::exchange(challenge.started, true)) return;
  challenge.start = GameControl::Now();
  challenge.end = challenge.start + Days{ChallengesFactory::GetDuration(challenge.level)};
  GameControl::SaveChallenges();
}

// IsCompleted comes last because it may save the log, as ChallengeReach does.
bool CanTakeReward(Challenge& challenge) { return challenge.started && challenge.reward && challenge.IsCompleted(); }

// Taking the pointer by value keeps the challenge alive after it is erased from the log; its name
// is still needed for the analytics.
std::optional<Claim> TakeReward(std::shared_ptr<Challenge> challenge) {
  if (!Contains(challengesLog->activeChallenges, challenge) || !CanTakeReward(*challenge)) return std::nullopt;
  const GameControl::SaveTogether together;

  HandOverItems(*challenge);
  const std::optional<Claim> claim = Grant(*challenge->reward);
  std::erase(challengesLog->activeChallenges, challenge);
  if (challenge->sId != ChallengeSpecialId::none) challengesLog->RemoveActiveChallenge(challenge->sId);
  GameControl::SaveChallenges();
  // An empty Claim means that the challenge was accepted and removed but brought nothing new,
  // whereas nullopt means that it was refused and nothing changed.
  if (!claim) return Claim{};

  // An event's creature can be won again for as long as the event runs.
  if (claim->cardId != CardId::none) EventFactory::AddActiveEventChallenges();
  GameControl::Online().LogEvent("reward_claim", "reward", AnalyticsName(*challenge));
  // Opening a mission has uploaded already.
  if (claim->missionId == MissionId::none) GameControl::SaveToCloud();
  return claim;
}

}  // namespace fern::ChallengeClaims
