#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(PackId,
  none = -1, p_new_game = 1, p_video, p_base = 20, p_cold = 22, p_arid, p_forest, p_jungle, p_swamp, p_pole = 30,
  p_desert, p_vorel, p_undersea, p_halloween = 40, p_birds = 100, p_canids, p_felines, p_lizards, p_primates,
  p_rodents);

FERN_ENUM(SetId, none, any, basic, cold, swamp, desert, forest, arid, jungle, pole, seashore, undersea, halloween);

// What a card set is asked for.
FERN_ENUM(Rarity, None, any, random, common, uncommon, rare, epic, legendary, Mythic);

FERN_ENUM(CardType, None, Ability, Bug, Color, Creature, Energy, Equipment, Info, Potion, Sapient, Recipe, Resource);
// clang-format on

}  // namespace fern
