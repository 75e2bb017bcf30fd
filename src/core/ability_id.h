#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
// Text keys and icons are named after the members. `any`, `Fight`, `Gather` and `Sapient` are roles, not abilities.
FERN_ENUM(AbilityTypeId,
  none, any, Fight, pick_hit, decrease_mp, hit_right, hit_left, chill, ClawH, ClawV, CriticalHit, Explosion, freeze,
  Frostbite, Paralyze, Poison, Guardian_HitGround, paint, dig_token, reveal, lower_spheres, support_line_h,
  extra_turn, lucky_charm_v, lucky_charm_d, mana_recover, charm_poison, recharge, shuffle, charm_extra_mp, shield,
  headbutt, activate, Gather, change_stones_color, change_color_random, christmas_coins, transmutate, random_line_h,
  create_rune_v, create_rune_d, infuse_line_h, infuse_line_d, remove_goo, remove_ice, remove_thorns, move_left,
  move_right, move_down, pick, pick_2_adjacent_in_row, pick_2_adjacent_in_column, pick_3_adjacent_in_row,
  pick_3_adjacent_in_column, pick_giant, take_bug, pick_extra_1, pick_random, PickSand, pick_stone, pick_in_web,
  pick_around, pick_in_goo, pick_in_mud, pick_in_ice, pick_in_water, pick_in_thorns, pick_top, pick_bottom,
  pick_in_corner, pick_sides, match_2, match_2_horizontal, match_2_vertical, match_2_water, Squares, swap, SwapDown,
  swap_water, swap_goo, swap_columns, swap_adjacent_columns, swap_rows, swap_adjacent_rows, sweep_column, sweep_row,
  sweep_stones_column, sweep_stones_row, Swirl, put_special_item, trick, SpeciesLeader, boost_domestic, boost_horned,
  boost_fliers, recharge_mp, recharge_mp_canids, recharge_mp_equids, recharge_mp_felids, recharge_mp_herd, HealRunes,
  recharge_mp_cold, recharge_mp_desert, recharge_mp_domestics, recharge_lowest_mp, extra_force, extra_mp, extra_speed,
  extra_mp_canids, extra_mp_felids, extra_mp_lizards, extra_mp_rodents, extra_mp_serpentes, extra_mp_seals,
  extra_mp_simians, extra_mp_arid, extra_mp_cold, extra_mp_desert, extra_mp_domestics, extra_mp_forest,
  extra_mp_jungle, extra_mp_pole, extra_mp_swamp, extra_mp_semiaquatic, extra_mp_fantastics, extra_mp_halloween,
  extra_mp_horned, extra_mp_nocturnal, extra_mp_winged, extra_speed_canids, extra_speed_felids, opportunist,
  polar_welcome, Sapient);
// clang-format on

}  // namespace fern
