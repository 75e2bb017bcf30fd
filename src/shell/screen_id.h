#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(ScreenId,
  None, Home, Daily_Gift, EULA, Shop, Shop2, Inventory, Creatures, Challenges, Map, Region, Path, Objectives, Opponent,
  Team, Game, Unlocks, Player, Result_OK, Result_NOK, GameMenu, Interaction, No_Energy, No_Internet, Speed, Exit, Offer,
  Where, Creature_Detail, Creature_Type_Filter, Creature_Color_Filter, Creature_Species_Filter, Creatures_Order,
  Creature_Select, Ability_Help, Help, Confirm, Message, Reward_Card, Reward_Clothes, Save_Game_Conflict, Settings,
  PackInfo, Updating, Video_Help, Event_Christmas, Event_Halloween, AskLike, AskRate, Suggestions, Creature_Home_Swap);
// clang-format on

}  // namespace fern
