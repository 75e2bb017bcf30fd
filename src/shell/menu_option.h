#pragma once

#include "core/enum.h"

namespace fern {

// A section of the shop or of the inventory.
// clang-format off
FERN_ENUM(MenuOption,
  None, Craft, Creatures, Explore, Home, Inventory, InvBugs, InvMaterials, InvPacks, InvItems, InvTokens, Missions,
  Settings, Shop, ShopCoins, ShopGems, ShopEnergy, ShopPacks, ShopSpecial, Species, Team);
// clang-format on

}  // namespace fern
