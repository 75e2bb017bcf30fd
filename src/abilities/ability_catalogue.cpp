// The ability catalogue. The tables run from no stars to five; one that is left out is all zeros, or one pick.

#include "abilities/ability_type.h"

namespace fern::AbilityTypeFactory {
namespace {

// The kinds of one entry are alike in everything listed here.
struct Entry {
  // Each kind should stand in one entry: FindEntry stops at the first match, so a second listing
  // further down would never be read. The list only points at its elements, whose arrays last as
  // long as the constexpr table they are written in; a list kept from a shorter-lived Entry would
  // dangle.
  std::initializer_list<AbilityTypeId> kinds;
  // Left out, the list is empty and AbilityType::IsIn is false for each group. Groups are more
  // than labels: OfferedAbilities drops a Fight kind when the battle has no opponents, and a
  // Tokens kind unless the job is Unbury.
  std::initializer_list<AbilityGroup> groups;
  // Indexed by the stars, which the Ability constructor clamps to 0 through 5: pick_hit with 3
  // stars costs the fourth value, 6 mana. Write all six values, since a shorter list still
  // compiles and std::array fills the rest with zeros, which would make the ability free at high
  // stars.
  PerStar activation{};
  // An entry that sets this replaces the whole default, so a short list such as {1, 1} would give
  // zero picks, not one, from two stars on. Paralyze, with a full table, has 1 pick up to 2 stars,
  // 2 picks at 3 and 4 stars, and 3 picks at 5.
  PerStar nPicks{1, 1, 1, 1, 1, 1};
  // The sign is part of the value and reaches Ability::number unchanged: decrease_mp runs from -90
  // without stars to -240 with five, so code that uses the number must not assume it is positive.
  PerStar number{};
  // This only names a unit and changes nothing in how the tables are read. It need not go with
  // `number`: paint sets places although it has tables for activation and nPicks alone.
  AbilityEffectId effect = AbilityEffectId::none;
  // GetType hands None on as it is; the fallback is applied only in Ability::Setup, so Swirl,
  // which sets nothing here, resumes in Removing. A canceled use ignores this value and goes back
  // to Waiting.
  SubState returnState = SubState::None;
  // A plain pointer to a literal lets the table be built at compile time. It must never be null,
  // because GetType constructs a std::string from it, which is undefined for a null pointer.
  const char* icon = "";
};

using enum AbilityTypeId;
using SubState::Matching, SubState::Removing, SubState::Waiting;
using Group = AbilityGroup;
using Unit = AbilityEffectId;

// clang-format off
constexpr Entry ENTRIES[] = {
    {.kinds = {pick_hit}, .groups = {Group::Fight}, .activation = {8, 7, 7, 6, 6, 5}, .number = {3, 3, 3, 4, 4, 5},
     .returnState = Removing},
    {.kinds = {decrease_mp}, .groups = {Group::Fight}, .activation = {7, 6, 6, 5, 5, 4},
     .number = {-90, -120, -150, -180, -210, -240}, .effect = Unit::mana, .returnState = Removing},
    {.kinds = {chill}, .groups = {Group::Fight}, .number = {9, 10, 11, 12, 13, 14}},
    {.kinds = {Paralyze}, .groups = {Group::Fight}, .activation = {8, 7, 6, 6, 5, 5}, .nPicks = {1, 1, 1, 2, 2, 3},
     .returnState = Removing},
    {.kinds = {Guardian_HitGround}, .activation = {6, 6, 5, 5, 4, 4}, .nPicks = {1, 1, 2, 3, 3, 3}},
    {.kinds = {paint}, .activation = {9, 8, 7, 7, 6, 6}, .nPicks = {1, 1, 1, 2, 2, 3}, .effect = Unit::places,
     .returnState = Removing},
    {.kinds = {dig_token}, .groups = {Group::Tokens}, .activation = {7, 6, 6, 5, 5, 4}, .returnState = Removing},
    {.kinds = {reveal}, .groups = {Group::Tokens}, .activation = {5, 4, 4, 3, 2, 1}, .returnState = Removing},
    {.kinds = {lower_spheres}, .activation = {7, 6, 5, 4, 4, 4}, .nPicks = {1, 1, 1, 1, 2, 3}, .effect = Unit::sphere,
     .returnState = Removing},
    {.kinds = {support_line_h}, .groups = {Group::BeforePlay, Group::Passive}, .nPicks = {1, 1, 1, 1, 1, 2},
     .effect = Unit::lines},
    {.kinds = {lucky_charm_v, lucky_charm_d}, .groups = {Group::BeforePlay, Group::Passive},
     .nPicks = {1, 1, 1, 1, 1, 2}},
    {.kinds = {mana_recover}, .activation = {9, 8, 8, 7, 7, 6}, .number = {100, 140, 180, 220, 260, 300},
     .effect = Unit::mana, .returnState = Removing},
    {.kinds = {charm_poison}, .groups = {Group::BeforePlay, Group::Passive},
     .number = {-25, -50, -75, -100, -125, -150}, .effect = Unit::mana_per_turn},
    {.kinds = {recharge}, .activation = {5, 5, 4, 4, 3, 3}, .number = {1, 1, 1, 2, 2, 3}, .returnState = Removing},
    {.kinds = {shuffle}, .activation = {11, 10, 9, 8, 7, 6}, .returnState = Waiting},
    {.kinds = {charm_extra_mp}, .groups = {Group::BeforePlay, Group::Passive}, .number = {50, 80, 110, 140, 170, 200},
     .effect = Unit::mana},
    {.kinds = {shield}, .groups = {Group::Passive}, .number = {30, 40, 50, 60, 70, 80}, .effect = Unit::percent},
    {.kinds = {headbutt}, .activation = {10, 9, 8, 7, 6, 5}, .returnState = Removing},
    {.kinds = {activate, move_down, pick_in_web, pick_in_goo, pick_in_mud, pick_in_ice, pick_in_water, pick_in_thorns,
     pick_bottom, pick_in_corner}, .activation = {7, 6, 6, 5, 5, 4}, .returnState = Removing},
    {.kinds = {change_stones_color, pick_around, match_2_horizontal, match_2_vertical},
     .activation = {10, 9, 9, 8, 8, 7}, .returnState = Removing},
    {.kinds = {change_color_random}, .activation = {6, 5, 4, 4, 3, 3}, .number = {3, 3, 3, 4, 4, 5},
     .effect = Unit::stones, .returnState = Removing},
    {.kinds = {christmas_coins}, .groups = {Group::Passive}, .number = {5, 8, 11, 14, 17, 20}, .effect = Unit::coins},
    {.kinds = {transmutate}, .activation = {6, 5, 5, 4, 4, 3}, .number = {3, 3, 4, 4, 5, 5}, .returnState = Matching},
    {.kinds = {random_line_h}, .activation = {8, 7, 7, 6, 6, 5}, .number = {1, 1, 1, 1, 1, 1}, .returnState = Removing},
    {.kinds = {create_rune_v}, .activation = {9, 8, 7, 6, 6, 5}, .number = {1, 1, 1, 1, 2, 2}, .returnState = Removing},
    {.kinds = {create_rune_d}, .activation = {10, 9, 8, 7, 7, 6}, .number = {1, 1, 1, 1, 2, 2},
     .returnState = Removing},
    {.kinds = {infuse_line_h, pick_2_adjacent_in_row, pick_2_adjacent_in_column, pick_extra_1, match_2,
     sweep_stones_column, sweep_stones_row}, .activation = {11, 10, 10, 9, 9, 8}, .returnState = Removing},
    {.kinds = {remove_goo, remove_ice, remove_thorns}, .activation = {6, 5, 5, 5, 4, 4}, .nPicks = {1, 1, 1, 2, 2, 3},
     .effect = Unit::places, .returnState = Removing},
    {.kinds = {move_left, move_right, pick_top}, .activation = {6, 5, 5, 4, 4, 3}, .returnState = Removing},
    {.kinds = {pick, pick_sides}, .activation = {8, 7, 7, 6, 6, 5}, .returnState = Removing},
    {.kinds = {pick_3_adjacent_in_row, pick_3_adjacent_in_column, pick_giant}, .activation = {13, 12, 12, 11, 11, 10},
     .returnState = Removing},
    {.kinds = {take_bug}, .activation = {11, 10, 10, 9, 8, 7}, .returnState = Removing},
    {.kinds = {pick_random}, .activation = {7, 6, 5, 5, 4, 4}, .nPicks = {1, 1, 1, 2, 2, 3},
     .effect = Unit::pick_items_active, .returnState = Removing},
    {.kinds = {pick_stone}, .activation = {6, 5, 5, 4, 4, 3}, .nPicks = {1, 1, 2, 2, 3, 3}, .effect = Unit::stones,
     .returnState = Removing},
    {.kinds = {match_2_water, sweep_row}, .activation = {12, 11, 11, 10, 10, 9}, .returnState = Removing},
    {.kinds = {Squares}, .activation = {9, 8, 7, 6, 4, 3}, .returnState = Removing},
    {.kinds = {swap}, .activation = {11, 11, 11, 10, 10, 9}, .nPicks = {2, 2, 2, 2, 2, 2}, .returnState = Matching},
    {.kinds = {SwapDown}, .activation = {9, 8, 8, 7, 7, 6}, .returnState = Matching},
    {.kinds = {swap_water, swap_goo}, .activation = {10, 10, 10, 9, 9, 8}, .nPicks = {2, 2, 2, 2, 2, 2},
     .returnState = Removing},
    {.kinds = {swap_columns, swap_rows}, .activation = {13, 12, 12, 11, 11, 10}, .nPicks = {2, 2, 2, 2, 2, 2},
     .returnState = Matching},
    {.kinds = {swap_adjacent_columns}, .activation = {11, 10, 10, 9, 9, 8}, .nPicks = {2, 2, 2, 2, 2, 2},
     .returnState = Matching},
    {.kinds = {swap_adjacent_rows}, .returnState = Matching},
    {.kinds = {Swirl}, .activation = {9, 8, 7, 6, 5, 4}, .nPicks = {1, 1, 2, 3, 3, 3}, .icon = "icons/abilities/swirl"},
    {.kinds = {put_special_item}, .groups = {Group::BeforePlay, Group::Passive}, .effect = Unit::no_progression},
    {.kinds = {trick}, .activation = {10, 9, 9, 8, 7, 6}, .number = {-150, -180, -210, -240, -270, -300},
     .returnState = Removing},
    {.kinds = {SpeciesLeader}, .number = {10, 20, 30, 40, 50, 60}, .icon = "icons/abilities/ab_speciesLeader"},
    {.kinds = {boost_domestic, boost_horned, boost_fliers}, .groups = {Group::Support},
     .number = {75, 100, 125, 150, 175, 200}, .effect = Unit::all_abilities},
    {.kinds = {recharge_mp}, .groups = {Group::Support}, .number = {10, 15, 20, 25, 30, 35},
     .effect = Unit::mana_per_turn},
    {.kinds = {recharge_mp_canids, recharge_mp_equids, recharge_mp_felids, recharge_mp_herd, recharge_mp_cold,
     recharge_mp_desert, recharge_mp_domestics}, .groups = {Group::Support}, .number = {20, 25, 30, 35, 40, 45},
     .effect = Unit::mana_per_turn},
    {.kinds = {recharge_lowest_mp}, .groups = {Group::Support}, .number = {50, 55, 60, 65, 70, 75},
     .effect = Unit::mana_per_turn},
    {.kinds = {extra_force}, .groups = {Group::BeforePlay, Group::Passive}, .number = {1, 2, 3, 4, 5, 6},
     .effect = Unit::force},
    {.kinds = {extra_mp}, .groups = {Group::BeforePlay, Group::Passive}, .number = {75, 100, 125, 150, 175, 200},
     .effect = Unit::mana},
    {.kinds = {extra_speed}, .groups = {Group::Support}, .number = {5, 10, 15, 20, 25, 30}, .effect = Unit::speed},
    {.kinds = {extra_mp_canids, extra_mp_felids, extra_mp_lizards, extra_mp_rodents, extra_mp_serpentes, extra_mp_seals,
     extra_mp_simians, extra_mp_arid, extra_mp_cold, extra_mp_desert, extra_mp_domestics, extra_mp_forest,
     extra_mp_jungle, extra_mp_pole, extra_mp_swamp}, .groups = {Group::Support},
     .number = {100, 130, 160, 190, 220, 250}, .effect = Unit::mana},
    {.kinds = {extra_mp_semiaquatic, extra_mp_fantastics, extra_mp_horned, extra_mp_nocturnal, extra_mp_winged},
     .groups = {Group::BeforePlay, Group::Passive}, .number = {100, 130, 160, 190, 220, 250}, .effect = Unit::mana},
    {.kinds = {extra_mp_halloween}, .groups = {Group::Support}, .number = {120, 150, 180, 210, 240, 270},
     .effect = Unit::mana},
    {.kinds = {extra_speed_canids, extra_speed_felids}, .number = {8, 14, 19, 24, 29, 34}, .effect = Unit::speed},
    {.kinds = {opportunist}, .groups = {Group::Support}, .activation = {4, 3, 3, 2, 1, 0}, .returnState = Removing},
    {.kinds = {polar_welcome}, .groups = {Group::BeforePlay, Group::Passive}, .number = {5, 7, 9, 11, 13, 15},
     .effect = Unit::percent},
};
// clang-format on

constexpr Entry NO_ENTRY;

// Walks the table from the top and returns a pointer into it, or null for a kind that no entry
// lists. The table is static, so the pointer stays valid and nobody frees it. Each lookup is a
// linear pass.
const Entry* FindEntry(AbilityTypeId id) {
  // An entry matches wherever the id stands in its list: pick_top is found through the entry that
  // begins with move_left.
  return FindIf(ENTRIES, [id](const Entry& entry) { return Contains(entry.kinds, id); });
}

}  // namespace

// GetType answers for unlisted kinds too, so its result cannot replace this test:
// swap_adjacent_rows has an entry and still costs 0 mana.
bool HasEntry(AbilityTypeId id) { return FindEntry(id) != nullptr; }

// Builds a fresh value on each call, copying the groups into a vector and the icon into a string,
// so the caller may keep or change it without touching the table. It has no failure result: an
// unlisted kind comes back with the defaults of NO_ENTRY.
AbilityType GetType(AbilityTypeId id) {
  const Entry* found = FindEntry(id);
  // Both branches are lvalues of the same const type, so the reference binds to a static object
  // and no Entry is copied.
  const Entry& entry = found ? *found : NO_ENTRY;
  // The id comes from the argument, because an entry can cover several kinds: asking for match_2
  // reads the entry that starts with infuse_line_h, but the result says match_2. Designated
  // initializers must keep the order in which AbilityType declares its fields.
  return {.id = id,
          .groups = entry.groups,
          .activation = entry.activation,
          .nPicks = entry.nPicks,
          .number = entry.number,
          .effect = entry.effect,
          .returnState = entry.returnState,
          .icon = entry.icon};
}

}  // namespace fern::AbilityTypeFactory
