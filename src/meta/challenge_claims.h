#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "meta/challenges.h"

// What the challenges screen does to the live log. All of it is saved.
namespace fern::ChallengeClaims {

// Drops the challenges that have run out, marks the others as seen and returns them.
std::vector<std::shared_ptr<Challenge>> Review();

// Begins one that has not started, for the days of its level.
void StartChallenge(Challenge& challenge);

bool CanTakeReward(Challenge& challenge);

// What a claim brought, for the screen to announce. All empty when the player had the reward already.
struct Claim {
  int coins = 0;
  CardId cardId = CardId::none;
  std::optional<EquipmentId> clothes;  // For Den::HERO.
  MissionId missionId = MissionId::none;
};

// Pays a completed challenge of the live log and takes it off the list; for any other, nothing happens.
std::optional<Claim> TakeReward(std::shared_ptr<Challenge> challenge);

}  // namespace fern::ChallengeClaims
