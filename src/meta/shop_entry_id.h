#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
// The values are stored in the player's file; pictures and texts are named after the members.
FERN_ENUM(ShopEntryId,
  none = -1,
  Coins_L1 = 1, Coins_L2, Coins_L3, Coins_L4, Coins_L5, Coins_L6,
  Energy_L1 = 10, Energy_L2, Energy_L3,
  Gems_L1 = 20, Gems_L2, Gems_L3, Gems_L4, Gems_L5,
  p_video = 80,
  p_base = 100, p_pole, p_cold, p_arid, p_desert, p_forest, p_swamp, p_jungle,
  p_halloween = 130,
  p_felines = 150, p_canids, p_rodents, p_primates, p_birds, p_lizards,
  Welcome_Offer = 200, Energy_Max10 = 202, Special_RM_EnergyMax10);
// clang-format on

}  // namespace fern
