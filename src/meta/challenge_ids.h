#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(ChallengeType,
  none, Random, Collect, CollectItems, CollectAndGive, CollectWithFighters, WinFights, WinFightsWithCollectors,
  WinFightsWithSupport, LevelUpDifferent, LevelUpOne, GetNewAnimals, MatchX, ReachJob, UseAbility, AdvancePath,
  GetSpecies);

// The challenges of the seasonal events; a generated challenge has `none`.
FERN_ENUM(ChallengeSpecialId,
  none, christmas_unlock_cold, christmas_santa_dara, christmas_reindeer_get,
  lny_20_dara_fisherman = 100, lny_20_panda_get, lny_20_dara_panda_keeper);
// clang-format on

}  // namespace fern
