/*
 * Checks how enumeration members turn into names, how text turns back into members and which
 * numbers count as members, then holds the numbers that saves rely on to a written list. The first
 * three tests probe the lookups with a few members picked for their awkward numbers or spellings.
 * For the last one, PINNED pairs a literal list of names and numbers with the table of the
 * enumeration as it is compiled now, SavedEnumerations gathers these pairs, and Read splits a list
 * into members. The test then matches both sides by name and reports members that are gone, moved
 * or new. Adding a member to a pinned enumeration therefore also means adding it to its list here.
 */
#include "core/enum.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards.h"
#include "core/ability_id.h"
#include "core/board_ids.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/pack_ids.h"
#include "core/world_ids.h"
#include "meta/challenge_ids.h"
#include "meta/shop_entry_id.h"

namespace fern {
namespace {

// The members are picked so that a table indexed by value, or one that expects values to rise in
// the order of the declaration, would get at least one of them wrong.
TEST(Enum, NamesFollowSparseAndNegativeValues) {
  // Any is -3, the lowest ColorId, and it is declared after White 9, so a lookup that used the
  // value as an index would reach before the start of the table.
  EXPECT_EQ(NameOf(ColorId::Any), "Any");
  // C_StickLong is 1911, far above the number of items, because the ids leave wide gaps, such as
  // the one from lny_lantern 960 to Stick 1900. Its position in the list says nothing about its
  // value.
  EXPECT_EQ(NameOf(ItemId::C_StickLong), "C_StickLong");
  // Valley_Stream_160 is the last JobId declared but holds only 415, after Undersea_50 with 8024.
  // A binary search over the order of the declaration would miss it.
  EXPECT_EQ(NameOf(JobId::Valley_Stream_160), "Valley_Stream_160");
  // 12345 lies above the highest JobId, 8024, so no name exists. The result is then the number
  // itself in decimal, neither an empty string nor an exception, so a message can still show what
  // was held.
  EXPECT_EQ(NameOf(static_cast<JobId>(12345)), "12345");
}

// The two parsers differ in how they refuse text that names no member: TryParseEnum answers
// nullopt, which the caller can test, while ParseEnum throws. A caller that may meet unknown names
// has to pick between them with that in mind.
TEST(Enum, ParsingIgnoresCaseAndRefusesStrangers) {
  // The member is spelled "forest" in lower case, so this passes only if case is ignored. Other
  // enumerations mix spellings too, such as Fight beside pick_hit in AbilityTypeId.
  EXPECT_EQ(ParseEnum<RegionId>("FOREST"), RegionId::forest);
  // "fores" is forest without its last letter. It must not match, as a name counts only in full: a
  // comparison that stopped at the end of the shorter text would wrongly accept it.
  EXPECT_EQ(TryParseEnum<RegionId>("fores"), std::nullopt);
  // Beach begins the names of some JobId members, such as Beach_10, but RegionId has no such
  // member. A name is looked up only in the enumeration asked for, and the exception type is part
  // of what callers may rely on.
  EXPECT_THROW(ParseEnum<RegionId>("Beach"), std::invalid_argument);
}

// CardId suits this test because its numbers start below zero and come in separated runs, so a
// check of the lowest and highest value alone would accept numbers that belong to no card.
TEST(Enum, MembershipKnowsTheGaps) {
  // The value -1 is none, the lowest CardId. It counts as a member like the others, so IsMember
  // does not tell whether a real card is meant.
  EXPECT_TRUE(IsMember<CardId>(-1));
  // The value 8027 is s_mummy_1, the highest CardId, which catches a range that stops one short.
  EXPECT_TRUE(IsMember<CardId>(8027));
  // Each number tests a different edge: -2 lies just below none -1, 0 between none -1 and coins 1,
  // 103 just after n_gazelle_3 102 and before n_impala_1 110, and 8028 just past s_mummy_1 8027. A
  // new card numbered 8028 makes this fail, and the upper edge then has to move up with it.
  // Streaming the number tells which round of the loop failed.
  for (int gap : {-2, 0, 103, 8028}) EXPECT_FALSE(IsMember<CardId>(gap)) << gap;
}

// The members of every enumeration that a save file or the cloud copy holds, with the numbers that they hold. An old
// save means what these say, so a member keeps its number for good.
struct Pinned {
  // The spelling of the enumeration as written in the PINNED line. It serves only the failure
  // messages, so it has no part in the comparison.
  std::string_view type;
  // Tells whoever reads a failure which header to edit. The test never opens that file, so when an
  // enumeration moves to another header, this path has to be changed by hand or the advice will
  // point to the wrong place.
  std::string_view header;   // Under src/.
  // Read splits this at white space, so the space between a number and the next name is what
  // matters, and a name cannot contain one. The view points into a string literal, which lives as
  // long as the program.
  std::string_view members;  // "none 0, any 1, ..." in the order of the declaration.
  // The other side of the comparison: what the enumeration declares in this build. It is a
  // reference, and a Pinned is copied when the vector is filled, so it must refer to a table that
  // outlives the static vector, not to a temporary.
  const EnumTable& now;
};

// Builds one Pinned from the bare type name: #Type gives its spelling, so PINNED(CardId, ...)
// stores "CardId", and Type{} gives EnumTableOf an argument from which it can pick the table by
// type. Type{} is always the value 0, which need not be a member. CardId has no 0, for example,
// and still gets its whole table.
#define PINNED(Type, header, members) \
  Pinned { #Type, header, members, EnumTableOf(Type{}) }

// clang-format off
const std::vector<Pinned>& SavedEnumerations() {
  // Built once, at the first call. The neighbouring literals of one enumeration have no commas
  // between them, so the preprocessor sees a single argument and the compiler joins them into one
  // string. That is why each literal but the last ends in a comma and a space. Without the space
  // after "HealRunes 100," the next word would be "100,recharge_mp_cold": HealRunes would still
  // read as 100, but "101," would then be taken for a name and "recharge_mp_desert" for its
  // number, and std::stoi would throw.
  static const std::vector<Pinned> saved = {
    PINNED(AbilityTypeId, "core/ability_id.h",
           "none 0, any 1, Fight 2, pick_hit 3, decrease_mp 4, hit_right 5, hit_left 6, chill 7, ClawH 8, ClawV 9, "
           "CriticalHit 10, Explosion 11, freeze 12, Frostbite 13, Paralyze 14, Poison 15, Guardian_HitGround 16, "
           "paint 17, dig_token 18, reveal 19, lower_spheres 20, support_line_h 21, extra_turn 22, lucky_charm_v 23, "
           "lucky_charm_d 24, mana_recover 25, charm_poison 26, recharge 27, shuffle 28, charm_extra_mp 29, shield 30, "
           "headbutt 31, activate 32, Gather 33, change_stones_color 34, change_color_random 35, christmas_coins 36, "
           "transmutate 37, random_line_h 38, create_rune_v 39, create_rune_d 40, infuse_line_h 41, infuse_line_d 42, "
           "remove_goo 43, remove_ice 44, remove_thorns 45, move_left 46, move_right 47, move_down 48, pick 49, "
           "pick_2_adjacent_in_row 50, pick_2_adjacent_in_column 51, pick_3_adjacent_in_row 52, "
           "pick_3_adjacent_in_column 53, pick_giant 54, take_bug 55, pick_extra_1 56, pick_random 57, PickSand 58, "
           "pick_stone 59, pick_in_web 60, pick_around 61, pick_in_goo 62, pick_in_mud 63, pick_in_ice 64, "
           "pick_in_water 65, pick_in_thorns 66, pick_top 67, pick_bottom 68, pick_in_corner 69, pick_sides 70, "
           "match_2 71, match_2_horizontal 72, match_2_vertical 73, match_2_water 74, Squares 75, swap 76, SwapDown 77, "
           "swap_water 78, swap_goo 79, swap_columns 80, swap_adjacent_columns 81, swap_rows 82, swap_adjacent_rows 83, "
           "sweep_column 84, sweep_row 85, sweep_stones_column 86, sweep_stones_row 87, Swirl 88, put_special_item 89, "
           "trick 90, SpeciesLeader 91, boost_domestic 92, boost_horned 93, boost_fliers 94, recharge_mp 95, "
           "recharge_mp_canids 96, recharge_mp_equids 97, recharge_mp_felids 98, recharge_mp_herd 99, HealRunes 100, "
           "recharge_mp_cold 101, recharge_mp_desert 102, recharge_mp_domestics 103, recharge_lowest_mp 104, "
           "extra_force 105, extra_mp 106, extra_speed 107, extra_mp_canids 108, extra_mp_felids 109, "
           "extra_mp_lizards 110, extra_mp_rodents 111, extra_mp_serpentes 112, extra_mp_seals 113, "
           "extra_mp_simians 114, extra_mp_arid 115, extra_mp_cold 116, extra_mp_desert 117, extra_mp_domestics 118, "
           "extra_mp_forest 119, extra_mp_jungle 120, extra_mp_pole 121, extra_mp_swamp 122, extra_mp_semiaquatic 123, "
           "extra_mp_fantastics 124, extra_mp_halloween 125, extra_mp_horned 126, extra_mp_nocturnal 127, "
           "extra_mp_winged 128, extra_speed_canids 129, extra_speed_felids 130, opportunist 131, polar_welcome 132, "
           "Sapient 133"),
    PINNED(CardId, "core/creature_ids.h",
           "none -1, coins 1, gems 2, n_gazelle_1 100, n_gazelle_2 101, n_gazelle_3 102, n_impala_1 110, n_impala_2 111, "
           "n_bat_1 200, n_bat_2 201, n_bat_3 202, n_fox_flying_1 210, n_fox_flying_2 211, n_fox_flying_3 212, "
           "n_bat_halloween_1 220, n_bear_1 300, n_bear_2 301, n_bear_3 302, n_bear_4 303, n_bear_5 304, "
           "n_bear_moon_1 310, n_bear_polar_1 320, n_bear_ghost_1 330, n_panda_1 340, s_wolf_1 400, s_werewolf_1 405, "
           "n_dog_1 410, n_dog_2 411, n_dog_3 412, n_dog_4 413, n_dog_5 414, n_dog_6 415, n_dog_7 416, n_fennec_1 420, "
           "n_fennec_2 421, n_fox_1 430, n_fox_2 431, n_fox_3 432, n_fox_4 433, n_fox_5 434, n_fox_snow_1 435, "
           "n_jackal_1 440, n_wolf_1 450, n_wolf_2 451, n_wolf_3 452, n_wolf_great_1 460, n_wolf_great_2 461, "
           "n_wolf_great_3 462, n_wolf_abyssinian_1 470, n_buffalo_1 500, n_buffalo_2 501, n_cow_1 510, n_cow_2 511, "
           "n_cow_3 512, n_cow_4 513, n_cow_5 514, n_bison_1 520, n_muskox_1 530, n_hawk_1 600, n_hawk_2 601, "
           "n_hawk_3 602, s_lynx_1 700, s_lynx_2 701, s_lynx_3 702, s_lynx4 703, s_lion_1 704, n_cat_1 710, n_cat_2 711, "
           "n_cat_3 712, n_cat_4 713, n_cat_5 714, n_cat_black 715, n_cat_sand 716, n_cat_snow 720, n_cat_mummy_1 730, "
           "n_cat_mummy_2 731, n_cat_halloween_1 735, n_cheetah_1 740, n_cheetah_2 741, n_lynx_1 750, n_lynx_2 751, "
           "n_lynx_3 752, n_puma_1 760, n_puma_2 761, n_puma_3 762, n_puma_4 763, n_goat_1 800, n_goat_2 801, "
           "n_goat_3 802, n_goat_4 803, n_goat_desert 810, n_goat_mountain 811, n_donkey_1 900, n_donkey_2 901, "
           "n_horse_1 910, n_horse_2 911, n_horse_3 912, n_horse_4 913, n_horse_5 914, n_zebra_1 920, n_zebra_2 921, "
           "n_hippo_1 1000, n_hippo_2 1001, n_hippo_pigmy_1 1010, n_hyena_1 1100, n_hyena_2 1101, n_chameleon_1 1200, "
           "n_chameleon_2 1201, n_chameleon_3 1202, n_chameleon_4 1203, n_gecko_1 1210, n_gecko_2 1211, n_gecko_3 1212, "
           "n_gecko_devil_1 1215, n_lizard_1 1220, n_lizard_2 1221, n_lizard_3 1222, n_badger_1 1300, n_badger_2 1301, "
           "n_otter_1 1310, n_otter_2 1311, n_otter_3 1312, n_otter_sea_1 1313, n_pig_1 1400, n_pig_2 1401, "
           "n_pig_3 1402, n_pig_4 1403, n_pig_5 1404, n_wildboar_1 1410, n_wildboar_2 1411, n_wildboar_3 1412, "
           "n_beaver_1 1500, n_beaver_2 1501, n_guineapig_1 1510, n_guineapig_2 1511, n_guineapig_3 1512, "
           "n_guineapig_4 1513, n_guineapig_5 1514, n_mouse_1 1520, n_mouse_2 1521, n_mouse_3 1522, n_mouse_4 1523, "
           "n_mouse_5 1524, n_mouse_mummy_1 1525, n_mouse_devil_1 1526, n_squirrel_1 1530, n_squirrel_2 1531, "
           "n_lemming_1 1540, n_lemming_2 1541, n_owl_1 1600, n_owl_2 1601, n_owl_3 1602, n_owl_4 1603, "
           "n_owlgreat_1 1610, n_owlgreat_2 1611, n_owlgreat_3 1612, n_owlgreat_snow_1 1620, n_parakeet_1 1700, "
           "n_parakeet_2 1701, n_parakeet_3 1702, n_macaw_1 1710, n_macaw_2 1711, n_macaw_blue 1718, n_penguin_1 1800, "
           "n_penguin_2 1801, n_penguin_3 1802, n_penguin_4 1803, n_penguin_5 1804, n_pigeon_1 1900, n_pigeon_2 1901, "
           "n_rabbit_1 2000, n_rabbit_2 2001, n_rabbit_3 2002, n_rabbit_4 2003, n_rabbit_5 2004, n_rabbit_snow_1 2010, "
           "n_raccoon_1 2100, n_raccoon_2 2101, n_opossum_1 2200, n_opossum_2 2201, n_redpanda_1 2300, "
           "n_redpanda_2 2301, n_redpanda_3 2302, n_redpanda_4 2303, n_redpanda_5 2304, n_sealion_1 2400, n_seal_1 2401, "
           "n_seal_2 2402, n_sealion_2 2403, n_seal_3 2404, n_walrus_1 2410, n_walrus_2 2411, n_walrus_3 2412, "
           "n_bluebird_1 2500, n_bluebird_2 2501, n_canary_1 2510, n_canary_2 2511, n_canary_3 2512, n_cardinal_1 2520, "
           "n_cardinal_2 2521, n_sparrow_1 2530, n_sparrow_2 2531, n_wagtail_1 2540, n_wagtail_2 2541, "
           "n_bullfinch_1 2550, n_thylacine_1 2600, n_thylacine_2 2601, n_thylacine_3 2602, n_tamarin_emperor_1 2700, "
           "n_tamarin_cottontop_1 2701, n_chimp_1 2710, n_bonobo_1 2715, n_gorilla_1 2720, s_gorilla_1 2725, "
           "n_orangutan_1 2730, n_lemur_1 2800, n_lemur_2 2801, n_lemur_3 2802, n_lemur_zombie_1 2810, n_camel_1 2900, "
           "n_dromedary_1 2910, n_snake_1 3000, n_snake_2 3001, n_snake_ghost_1 3005, n_cobra_1 3010, n_cobra_2 3011, "
           "n_wildebeest_1 3100, n_wildebeest_2 3101, n_turtle_1 3200, n_turtle_2 3201, n_elephant_1 3300, "
           "n_elephant_2 3301, n_crocodile_1 3400, n_crocodile_2 3401, n_deer_marsh_1 3500, n_reindeer_1 3510, "
           "n_reindeer_christmas_1 3511, n_sloth_1 3600, n_sloth_2 3601, n_tapir_1 3700, n_tapir_2 3701, n_furry_1 8000, "
           "n_furry_2 8001, n_furry_3 8002, n_furry_4 8003, n_furry_5 8004, n_furry_6 8005, n_furry_7 8006, "
           "n_mouflon_1 8007, n_pangolin_1 8008, N2_Fung_1 8009, N2_Fung_2 8010, N2_Fung_3 8011, P_Color 8012, "
           "P_Color_Permanent 8013, s_arrow_1 8014, s_arrow_2 8015, S_Drupi_1 8016, S_Drupi_2 8017, s_green_1 8018, "
           "S_GuardianRock 8019, S_Kalomor_1 8020, S_Kalomor_2 8021, s_trainer 8022, S_Wedge_1 8023, S_Wedge_2 8024, "
           "S_Wedge_3 8025, s_wildboar_1 8026, s_mummy_1 8027"),
    PINNED(ChallengeSpecialId, "meta/challenge_ids.h",
           "none 0, christmas_unlock_cold 1, christmas_santa_dara 2, christmas_reindeer_get 3, "
           "lny_20_dara_fisherman 100, lny_20_panda_get 101, lny_20_dara_panda_keeper 102"),
    PINNED(ChallengeType, "meta/challenge_ids.h",
           "none 0, Random 1, Collect 2, CollectItems 3, CollectAndGive 4, CollectWithFighters 5, WinFights 6, "
           "WinFightsWithCollectors 7, WinFightsWithSupport 8, LevelUpDifferent 9, LevelUpOne 10, GetNewAnimals 11, "
           "MatchX 12, ReachJob 13, UseAbility 14, AdvancePath 15, GetSpecies 16"),
    PINNED(ColorId, "core/board_ids.h",
           "Blue 0, Cyan 1, Green 2, Magenta 3, Orange 4, Red 5, Violet 6, Yellow 7, Black 8, White 9, none -1, "
           "Random -2, Any -3"),
    PINNED(CreatureFamily, "core/creature_ids.h",
           "None 0, Antelopes 1, Bats 2, Bears 3, Bovines 4, Camelids 5, Canids 6, Cervids 7, Crocodiles 8, Eagles 9, "
           "Elephants 10, Felines 11, Goats 12, Hippos 13, Horses 14, Hyenas 15, Lemurs 16, Lizards 17, Rodents 18, "
           "Mustelids 19, Opossums 20, Owls 21, Pangolins 22, Parrots 23, Penguins 24, Pigeons 25, Pigs 26, Simians 27, "
           "Rabbits 28, Raccoons 29, Redpandas 30, Seals 31, Serpentes 32, sloths 33, Smallbirds 34, Tapirs 35, "
           "Thylacines 36, Turtles 37, Wildebeest 38"),
    PINNED(EquipmentId, "core/creature_ids.h",
           "s_lynx_1_basic_1 1, s_lynx_3_basic_1 1000, s_lynx_3_lny_fisherman 1100, s_lynx_3_lny_panda_keeper 1101, "
           "s_lynx_3_christmas 1400, s_wolf_1_basic_1 2000"),
    PINNED(ItemId, "core/item_id.h",
           "None 0, Empty 1, Any 2, coin 3, gem 4, energy 5, reward_dummy4 6, reward_dummy3 7, reward_dummy2 8, "
           "reward_dummy1 9, flower_blue 100, flower_orange 101, flower_red 102, flower_purple 103, flower_white 104, "
           "flower_red_2 105, flower_violet 106, flower_yellow 107, flower_yellow_2 108, flower_purple_2 109, "
           "lily_violet 110, waterlily 111, flower_jungle 112, flower_magenta 113, apple_golden 120, apple_green 121, "
           "apple_red 122, blueberry 123, date 124, date_brown 125, peach 126, pear 127, pear_green 128, plum 129, "
           "plum_red 130, opuntia 131, banana 132, aguaje 133, fruit_brown 134, cocoa 135, berries_red 136, "
           "Blackberry 137, raspberry 138, RRaspberryBlue 139, RaspberryViolet 140, berry_red 141, dummy_berry2 142, "
           "carrot 143, carrot2 144, radish_pink 145, radish_red 146, potato 147, potato_dark 148, tomato 149, "
           "tomato_yellow 150, tuber_1 151, tuber_2 152, tuber_3 153, dummy_vegetable1 154, dummy_vegetable2 155, "
           "lichen_1 160, lichen_2 161, acorn 200, hazelnut 201, pinecone 202, seed_brown 203, seed_beige 204, "
           "seed_sunflower 205, nut 206, almond 207, mushroom_red 208, MushroomRed2 209, mushroom_blue 210, "
           "mushroom_brown 211, mushroom_purple 212, MushroomDummy1 213, MushroomDummy2 214, leaf_blue 215, "
           "leaf_clover 216, leaf_green 217, leaf_green_2 218, leaf_green_3 219, leaf_holly 220, leaf_lightbrown 221, "
           "leaf_monstera 222, leaf_pine 223, leaf_waterlily 224, RLeafViolet 225, leaf_ivy 226, leaf_acacia 227, "
           "leaf_baobab 228, branch 230, RBranchViolet 231, olive 232, olive_black 233, bamboo 234, dummy0046 235, "
           "dummy0047 236, dummy0048 237, dummy0049 238, dummy0050 239, seaweed_3 240, SeaWeedDummy1 241, "
           "SeaWeedDummy2 242, SeaWeedDummy3 243, SeaWeedDummy4 244, SeaWeedDummy5 245, SeaWeedDummy6 246, "
           "SeaWeedDummy7 247, SeaWeedDummy8 248, dummy52 250, dummy53 251, dummy54 252, dummy55 253, dummy56 254, "
           "dummy57 255, dummy58 256, dummy59 257, dummy60 258, shell_blue 300, RShell2 301, RShell3 302, "
           "shell_lightbrown 303, shell_marfil 304, shell_orange 305, RShell7 306, RShell8 307, coral_blue 310, "
           "RCoralBlue2 311, coral_cyan 312, coral_green 313, coral_magenta 314, coral_red 315, coral_violet 316, "
           "coral_yellow 317, CoralDummy1 318, CoralDummy2 319, CoralDummy3 320, CoralDummy4 321, CoralDummy5 322, "
           "CoralDummy6 323, CoralDummy7 324, CoralDummy8 325, RStarfishBrown 326, starfish_cyan 327, "
           "RStarfishMagenta 328, RStarfishOrange 329, RStarfishViolet 330, starfish_magenta2 331, starfish_violet2 332, "
           "spider_front_1 333, spider_front_2 334, spider_front_3 335, spider_front_4 336, spider_1 337, spider_2 338, "
           "spider_3 339, spider_4 340, butterfly_morpho 350, FireflyBlue 351, FireflyPurple 352, FireflyYellow 353, "
           "bee 354, wasp 355, termite 356, butterfly_monarch 357, InsectDummy4 358, InsectDummy5 359, InsectDummy6 360, "
           "InsectDummy7 361, InsectDummy8 362, InsectDummy9 363, InsectDummy10 364, scarab_golden 370, "
           "GoldenScarab2 371, PinkScarab 372, GreenScarab 373, Scarab5 374, ScarabDummy1 375, ScarabDummy2 376, "
           "ScarabDummy3 377, goldfish 380, fish_pole_1 381, fish_pole_2 382, Fish4 383, Fish5 384, Fish6 385, "
           "Fish7 386, Fish8 387, Fish9 388, Fish10 389, GuppyBlauSnakeskin 390, GemBlack 400, GemBlue 401, "
           "gem_cyan 402, gem_green 403, gem_magenta 404, GemOrange 405, gem_red 406, gem_violet 407, GemWhite 408, "
           "gem_yellow 409, GemDummy8 410, goo_jar 420, Goo2 421, GooEgg 422, GooDummy 423, gold_nugget 424, amber 425, "
           "GeoDummy2 426, GeoDummy3 427, GeoDummy4 428, GeoDummy5 429, GeoDummy6 430, GeoDummy7 431, GeoDummy8 432, "
           "Dust 440, stone_1 441, stone_2 442, GeoStone3 443, GeoStone4 444, GeoStone5 445, MarbleGreen 446, "
           "MarbleRed 447, MarbleDummy1 448, MarbleDummy2 449, MarbleDummy3 450, MarbleDummy4 451, MarbleDummy5 452, "
           "MarbleDummy6 453, MarbleDummy7 454, MarbleDummy8 455, stone_bright_1 460, stone_bright_2 461, "
           "stone_bright_3 462, stone_bright_4 463, stone_bright_5 464, stone_bright_6 465, Sulfur 470, GeoShell1 471, "
           "meteorite_blue 480, meteorite_red 481, meteorite_green 482, Swirl 500, token_family_default 510, "
           "token_family_0 511, token_family_1 512, token_family_2 513, token_family_3 514, token_family_4 515, "
           "SlabDummy6 520, SlabDummy7 521, SlabDummy8 522, SlabDummy9 523, SlabDummy10 524, Ancient_Key001 525, "
           "KeyDummy1 526, Science_Circle 530, Science_Fire 531, Science_DNA 532, Science_Cell 533, Science_Atom 534, "
           "Science_Galaxy 535, p1tiles 600, p2tiles 601, goo 602, ice 603, M_RockCrystal 604, rock 605, sand 606, "
           "snow 607, spiderweb 608, thorns 609, water 610, rock_granite 611, mud 612, dried_mud 613, rock_jungle 614, "
           "rock_swamp 615, leaves_forest 616, leaves_swamp 617, goo_sink 618, snowflake 620, dummyd2 621, msBlack 700, "
           "msBlue 701, msCyan 702, msGreen 703, msMagenta 704, msOrange 705, msRed 706, msViolet 707, msWhite 708, "
           "msYellow 709, msDummy 710, candyBlack 720, candyBlue 721, candyCyan 722, candyGreen 723, candyMagenta 724, "
           "candyOrange 725, candyRed 726, candyViolet 727, candyWhite 728, candyYellow 729, crystalBlack 730, "
           "crystalBlue 731, crystalCyan 732, crystalGreen 733, crystalMagenta 734, crystalOrange 735, crystalRed 736, "
           "crystalViolet 737, crystalWhite 738, crystalYellow 739, dust_black 740, dust_blue 741, dust_cyan 742, "
           "dust_green 743, dust_magenta 744, dust_orange 745, dust_red 746, dust_violet 747, dust_white 748, "
           "dust_yellow 749, rawPotionBlack 750, rawPotionBlue 751, rawPotionCyan 752, rawPotionGreen 753, "
           "rawPotionMagenta 754, rawPotionOrange 755, rawPotionRed 756, rawPotionViolet 757, rawPotionWhite 758, "
           "rawPotionYellow 759, mushroom_poison 800, pumpkin 850, treat_1 860, treat_2 861, treat_3 862, candy_1 870, "
           "candy_2 871, candy_3 872, chris_cane 900, chris_ball_blue 910, chris_ball_red 911, lny_coin 950, "
           "lny_lantern 960, Stick 1900, Staff 1901, Wand 1902, dummy41 1903, dummy42 1904, dummy43 1905, dummy44 1906, "
           "dummy45 1907, dummy46 1908, dummy47 1909, C_StickShort 1910, C_StickLong 1911"),
    PINNED(JobId, "core/world_ids.h",
           "none 0, Forest_10 100, Forest_20 101, Forest_30 102, Forest_40 103, Forest_50 104, Forest_60 105, "
           "Forest_70 106, Forest_80 107, Forest_90 108, Forest_100 109, Forest_110 110, Forest_120 111, Forest_130 112, "
           "Forest_140 113, Forest_150 114, Forest_160 115, Forest_170 116, Forest_180 117, Forest_190 118, "
           "Forest_200 119, Forest_210 120, Forest_220 121, Forest_230 122, Forest_240 123, Forest_250 124, "
           "Forest_260 125, Forest_270 126, Forest_280 127, Forest_290 128, Forest_300 129, Forest_310 130, "
           "Forest_320 131, Forest_330 132, Forest_340 133, Forest_350 134, Forest_360 135, Forest_370 136, "
           "Forest_380 137, Forest_390 138, Forest_400 139, Forest_410 140, Forest_420 141, arid_10 2000, arid_20 2001, "
           "arid_30 2002, arid_40 2003, arid_50 2004, arid_60 2005, arid_70 2006, arid_80 2007, arid_90 2008, "
           "arid_100 2009, arid_110 2010, arid_120 2011, arid_130 2012, arid_140 2013, arid_150 2014, arid_160 2015, "
           "arid_170 2016, arid_180 2017, arid_190 2018, arid_200 2019, arid_210 2020, arid_220 2021, arid_230 2022, "
           "arid_240 2023, arid_250 2024, arid_260 2025, arid_270 2026, arid_280 2027, arid_290 2028, arid_300 2029, "
           "arid_310 2030, arid_320 2031, arid_330 2032, arid_340 2033, arid_350 2034, arid_360 2035, arid_370 2036, "
           "arid_380 2037, arid_390 2038, arid_400 2039, arid_410 2040, arid_420 2041, arid_430 2042, Swamp_10 3000, "
           "Swamp_20 3001, Swamp_30 3002, Swamp_40 3003, Swamp_50 3004, Swamp_60 3005, Swamp_70 3006, Swamp_80 3007, "
           "Swamp_90 3008, Swamp_100 3009, Swamp_110 3010, Swamp_120 3011, Swamp_130 3012, Swamp_140 3013, "
           "Swamp_150 3014, Swamp_160 3015, Swamp_170 3016, Swamp_180 3017, Swamp_190 3018, Swamp_200 3019, "
           "Swamp_210 3020, Swamp_220 3021, Swamp_230 3022, Swamp_240 3023, Swamp_250 3024, Swamp_260 3025, "
           "Swamp_270 3026, Swamp_280 3027, Swamp_290 3028, Swamp_300 3029, Swamp_310 3030, Swamp_320 3031, "
           "Swamp_330 3032, Swamp_340 3033, Swamp_350 3034, Swamp_360 3035, Swamp_370 3036, Swamp_380 3037, "
           "Swamp_390 3038, Swamp_400 3039, CraftingRoom_001 3040, CraftingRoom_002 3041, CraftingRoom_003 3042, "
           "Cold_10 4000, Cold_20 4001, Cold_30 4002, Cold_40 4003, Cold_50 4004, Cold_60 4005, Cold_70 4006, "
           "Cold_80 4007, Cold_90 4008, Cold_100 4009, Cold_110 4010, Cold_120 4011, Cold_130 4012, Cold_140 4013, "
           "Cold_150 4014, Cold_160 4015, Cold_170 4016, Cold_180 4017, Cold_190 4018, Cold_200 4019, Cold_210 4020, "
           "Cold_220 4021, Cold_230 4022, Cold_240 4023, Cold_250 4024, Cold_260 4025, Cold_270 4026, Cold_280 4027, "
           "Cold_290 4028, Cold_300 4029, Cold_310 4030, Cold_320 4031, Cold_330 4032, Cold_340 4033, Cold_350 4034, "
           "Cold_360 4035, Cold_370 4036, Cold_380 4037, Cold_390 4038, Cold_400 4039, Desert_10 5000, Desert_20 5001, "
           "Desert_30 5002, Desert_40 5003, Desert_50 5004, Desert_60 5005, Desert_70 5006, Desert_80 5007, "
           "Desert_90 5008, Desert_100 5009, Desert_110 5010, Desert_120 5011, Desert_130 5012, Desert_140 5013, "
           "Desert_150 5014, Desert_160 5015, Desert_170 5016, Desert_180 5017, Desert_190 5018, Desert_200 5019, "
           "Jungle_10 6000, Jungle_20 6001, Jungle_30 6002, Jungle_40 6003, Jungle_50 6004, Jungle_60 6005, "
           "Jungle_70 6006, Jungle_80 6007, Jungle_90 6008, Jungle_100 6009, Jungle_110 6010, Jungle_120 6011, "
           "Jungle_130 6012, Jungle_140 6013, Jungle_150 6014, Jungle_160 6015, Jungle_170 6016, Jungle_180 6017, "
           "Jungle_190 6018, Jungle_200 6019, Jungle_210 6020, Jungle_220 6021, Jungle_230 6022, Jungle_240 6023, "
           "Jungle_250 6024, Jungle_260 6025, Jungle_270 6026, Jungle_280 6027, Jungle_290 6028, Jungle_300 6029, "
           "Jungle_310 6030, Jungle_320 6031, Jungle_330 6032, Jungle_340 6033, Jungle_350 6034, Jungle_360 6035, "
           "Jungle_370 6036, Jungle_380 6037, Jungle_390 6038, Jungle_400 6039, Jungle_410 6040, Jungle_420 6041, "
           "Jungle_430 6042, Jungle_440 6043, Jungle_450 6044, Jungle_460 6045, Jungle_470 6046, Jungle_480 6047, "
           "MountainsPurple_001 6048, MountainsPurple_002 6049, MountainsPurple_003 6050, MountainsPurple_004 6051, "
           "MountainsPurple_005 6052, MountainsPurple_006 6053, MountainsPurple_007 6054, MountainsPurple_008 6055, "
           "Pole_10 7000, Pole_20 7001, Pole_30 7002, Pole_40 7003, Pole_50 7004, Pole_60 7005, Pole_70 7006, "
           "Pole_80 7007, Pole_90 7008, Pole_100 7009, Pole_110 7010, Pole_120 7011, Pole_130 7012, Pole_140 7013, "
           "Pole_150 7014, Pole_160 7015, Pole_170 7016, Pole_180 7017, Pole_190 7018, Pole_200 7019, Pole_210 7020, "
           "Pole_220 7021, Pole_230 7022, Pole_240 7023, Pole_250 7024, Pole_260 7025, Pole_270 7026, Pole_280 7027, "
           "Pole_290 7028, Pole_300 7029, Pole_310 7030, Pole_320 7031, Pole_330 7032, Pole_340 7033, Pole_350 7034, "
           "Pole_360 7035, Pole_370 7036, Pole_380 7037, Pole_390 7038, Pole_400 7039, Pole_410 7040, Pole_420 7041, "
           "Beach_10 8000, Beach_20 8001, Beach_30 8002, Beach_40 8003, Beach_50 8004, Beach_60 8005, Beach_70 8006, "
           "Beach_80 8007, Beach_90 8008, Beach_100 8009, Beach_110 8010, Beach_120 8011, Beach_130 8012, "
           "Beach_140 8013, Beach_150 8014, Beach_160 8015, Beach_170 8016, Beach_180 8017, Beach_190 8018, "
           "Beach_200 8019, Undersea_10 8020, Undersea_20 8021, Undersea_30 8022, Undersea_40 8023, Undersea_50 8024, "
           "Valley_Stream_10 400, Valley_Stream_20 401, Valley_Stream_30 402, Valley_Stream_40 403, "
           "Valley_Stream_50 404, Valley_Stream_60 405, Valley_Stream_70 406, Valley_Stream_80 407, "
           "Valley_Stream_90 408, Valley_Stream_100 409, Valley_Stream_110 410, Valley_Stream_120 411, "
           "Valley_Stream_130 412, Valley_Stream_140 413, Valley_Stream_150 414, Valley_Stream_160 415"),
    PINNED(MissionId, "core/world_ids.h",
           "none -1, forest 10, swamp 20, jungle 30, arid 40, cold 60, desert 70, pole 80, sea 90, undersea 100, "
           "halloween 200, Cave 201, DeepCaves 202"),
    PINNED(PackId, "core/pack_ids.h",
           "none -1, p_new_game 1, p_video 2, p_base 20, p_cold 22, p_arid 23, p_forest 24, p_jungle 25, p_swamp 26, "
           "p_pole 30, p_desert 31, p_vorel 32, p_undersea 33, p_halloween 40, p_birds 100, p_canids 101, p_felines 102, "
           "p_lizards 103, p_primates 104, p_rodents 105"),
    PINNED(PositionId, "core/creature_ids.h",
           "unknown -1, left 1, center 2, right 3, left_back 4, right_back 5"),
    PINNED(Rarity, "core/pack_ids.h",
           "None 0, any 1, random 2, common 3, uncommon 4, rare 5, epic 6, legendary 7, Mythic 8"),
    PINNED(RegionId, "core/world_ids.h",
           "none 0, any 1, basic 2, jungle 3, swamp 4, arid 5, sea 6, forest 7, cold 8, desert 9, pole 10, dummy1 11, "
           "dummy2 12, dummy3 13, dummy4 14, dummy5 15, halloween 16"),
    PINNED(RewardType, "battle/rewards.h",
           "None 0, CardId 1, Clothes 2, Coins 3, CoinsPerItem 4, Items 5, Energy 6, Gems 7, Packs 8, Prestige 9, "
           "Experience 10, Unlock 11"),
    PINNED(ShopEntryId, "meta/shop_entry_id.h",
           "none -1, Coins_L1 1, Coins_L2 2, Coins_L3 3, Coins_L4 4, Coins_L5 5, Coins_L6 6, Energy_L1 10, Energy_L2 11, "
           "Energy_L3 12, Gems_L1 20, Gems_L2 21, Gems_L3 22, Gems_L4 23, Gems_L5 24, p_video 80, p_base 100, "
           "p_pole 101, p_cold 102, p_arid 103, p_desert 104, p_forest 105, p_swamp 106, p_jungle 107, p_halloween 130, "
           "p_felines 150, p_canids 151, p_rodents 152, p_primates 153, p_birds 154, p_lizards 155, Welcome_Offer 200, "
           "Energy_Max10 202, Special_RM_EnergyMax10 203"),
  };
  // The vector is static, so the reference stays valid after the return and later calls give the
  // same object.
  return saved;
}
// clang-format on

std::vector<EnumTable::Member> Read(std::string_view members) {
  // Keeps the order of the text, which is the order of the declaration. The test relies on it when
  // it names the first and the last member that moved.
  std::vector<EnumTable::Member> read;
  // The stream needs a std::string, as a string_view cannot be passed to it directly, and it keeps
  // its own copy. The braces matter: with parentheses, this line would declare a function named
  // words that takes a string called members.
  std::istringstream words{std::string(members)};
  // Takes two words a round, so "none 0, any 1" gives "none" with "0," and then "any" with "1".
  // std::stoi stops at the comma and accepts a sign, so "0," is 0 and "-1," is -1, while a second
  // word that does not start with a number throws. The loop ends when no full pair is left, and an
  // empty text gives an empty list. The text has the name first, but a Member takes the value
  // first, hence the swap.
  for (std::string name, value; words >> name >> value;) read.push_back({std::stoi(value), name});
  return read;
}

// A member slipped into the middle of a run would silently change what old saves mean: a saved "use an ability"
// challenge would come back as another ability.
TEST(Enum, SavedIdsKeepTheirValues) {
  // The failures below are not fatal, so the loop goes on after them and one run reports the
  // trouble of all the pinned enumerations together.
  for (const Pinned& pinned : SavedEnumerations()) {
    // Starts with all members of the enumeration as compiled and loses each one that a pin
    // accounts for, so what remains after the pins are read is what nobody has pinned. The key is
    // the name, not the value: a member that moved keeps its name, and matching by value would
    // take it for whichever member now holds its old number.
    std::map<std::string, int> now;
    for (const EnumTable::Member& member : pinned.now.Members()) now.emplace(member.name, member.value);
    // Gathers the moves instead of failing at each one. A member inserted into a run that numbers
    // itself shifts all that follow it, which would otherwise bury the cause under dozens of
    // failures.
    std::vector<std::string> moved;
    // Here the pair is value first, as in EnumTable::Member, whereas the map further down gives
    // the name first. The list that Read returns is a temporary, which the loop keeps alive until
    // it ends.
    for (const auto& [value, name] : Read(pinned.members)) {
      // The match is exact, case included, unlike in ParseEnum. A pin spelled "Forest" would not
      // find the RegionId member forest.
      const auto member = now.find(name);
      // The enumeration no longer has a member of this name. A renamed member shows up twice: its
      // old name here, and its new name among the unpinned ones at the end. The same happens here
      // to a name pinned twice in one list, since its first pin has already taken the member out
      // of the map.
      if (member == now.end()) {
        // Prints the pinned number, the one that saves hold, because the enumeration has no
        // current number to show for this name.
        ADD_FAILURE() << pinned.type << "::" << name << " (" << value << ") is gone from src/" << pinned.header
                      << ", yet old saves hold " << value
                      << ": keep it, and if it was only renamed, rename it among the pins of tests/core/enum_test.cpp";
        // Nothing was found, so the iterator is the end of the map. Going on would read through it
        // and then erase it, and neither is allowed.
        continue;
      }
      // The pinned number comes first and the current one second, so an entry reads like
      // "AdvancePath from 15 to 16".
      if (member->second != value) moved.push_back(fmt::format("{} from {} to {}", name, value, member->second));
      // Erased whether or not it moved, as its name is pinned either way, and a moved member
      // should not be reported again as unpinned. It has to come after the comparison, since
      // erasing makes the iterator invalid.
      now.erase(member);
    }
    // Besides avoiding an empty report, this guards front() and back() below, which must not be
    // called on an empty vector.
    if (!moved.empty()) {
      // Shows only the first and last move and counts the rest. Suppose a member slips in between
      // UseAbility 14 and AdvancePath 15 of ChallengeType and takes 15: the text reads
      // "AdvancePath from 15 to 16, and 1 more, up to GetSpecies from 16 to 17", and the new
      // member is reported separately below. With a single move the second part is empty. The
      // parentheses around the condition are needed because << binds tighter than both > and ?:.
      ADD_FAILURE() << "Members of " << pinned.type << " moved: " << moved.front()
                    << (moved.size() > 1 ? fmt::format(", and {} more, up to {}", moved.size() - 1, moved.back()) : "")
                    << ". Saves hold these numbers, so an old save would now mean other members: in src/"
                    << pinned.header << ", put a new member at the end of its run, never between two others";
    }
    // Must run after all pins of the enumeration have been read, for until then the map still
    // holds members whose pins are yet to come. The map is sorted, so the names come in
    // alphabetical order, capitals before small letters, not in the order of the declaration.
    for (const auto& [name, value] : now) {
      // A new member fails on purpose even though no old save can hold it yet: from the first save
      // that does, its number has to stay, and only a pin can notice a later move. The quoted part
      // of the message, such as "GetSpecies 16", has the form that Read expects, so it can be
      // pasted into the list with a comma and a space before it.
      ADD_FAILURE() << pinned.type << "::" << name << " (" << value
                    << ") is not pinned: once it stands at the end of its run in src/" << pinned.header << ", add \""
                    << name << " " << value << "\" to the pins of " << pinned.type << " in tests/core/enum_test.cpp";
    }
  }
}

}  // namespace
}  // namespace fern
