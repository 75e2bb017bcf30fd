#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "battle/item.h"
#include "core/creature_ids.h"
#include "core/pack_ids.h"
#include "core/world_ids.h"

namespace fern {

struct Team;

FERN_ENUM(RewardType, None, CardId, Clothes, Coins, CoinsPerItem, Items, Energy, Gems, Packs, Prestige, Experience,
          Unlock);

struct RewardCard {
  static constexpr RewardType type = RewardType::CardId;
  CardId cardId = CardId::none;
};

struct RewardClothes {
  static constexpr RewardType type = RewardType::Clothes;
  EquipmentId equipmentId{};
};

// A challenge's coins.
struct RewardCoins {
  static constexpr RewardType type = RewardType::Coins;
  int coins = 0;
};

struct RewardCoinsPerItem {
  static constexpr RewardType type = RewardType::CoinsPerItem;
  std::map<ItemId, int> coinsPerItem;
};

struct RewardGems {
  static constexpr RewardType type = RewardType::Gems;
  int gems = 0;
};

// A job's or a daily gift's coins.
struct RewardMoney {
  static constexpr RewardType type = RewardType::Coins;
  int coins = 0;
};

struct RewardPacks {
  static constexpr RewardType type = RewardType::Packs;
  std::vector<PackId> packs;
};

struct RewardUnlock {
  static constexpr RewardType type = RewardType::Unlock;
  RegionId regionId = RegionId::none;
};

using GameReward = std::variant<RewardCard, RewardClothes, RewardCoins, RewardCoinsPerItem, RewardGems, RewardMoney,
                                RewardPacks, RewardUnlock>;

inline RewardType TypeOf(const GameReward& reward) {
  return std::visit([](const auto& kind) { return kind.type; }, reward);
}

namespace RewardFactory {

// After a match over water: now and then a goldfish, if the hero is in the team and dressed for fishing.
std::optional<Item> CheckForFish(const Team& team);

}  // namespace RewardFactory
}  // namespace fern
