/*
 * Fixes the numbers behind cards, families, traits, groups, positions and clothes. A name without
 * a number takes the previous one plus one, so n_gazelle_2 is 101 and n_fox_snow_1 is 435. A card
 * put into the middle of a run would shift the rest of that run, and numbers already saved would
 * then mean other cards. Added at the end of a run, it leaves the others alone while there is
 * room: n_cat_sand is 716, so 717 to 719 are free before n_cat_snow. The block from 8000 is mixed:
 * s_wildboar_1 is 8026, far from the pigs at 1400.
 */
#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
// The values are stored in save files. Related species share a hundred.
FERN_ENUM(CardId,
  // No creatures: `coins` and `gems` stand for amounts dealt by a pack
  none = -1, coins = 1, gems,
  // Antelopes
  n_gazelle_1 = 100, n_gazelle_2, n_gazelle_3, n_impala_1 = 110, n_impala_2,
  // Bats
  n_bat_1 = 200, n_bat_2, n_bat_3, n_fox_flying_1 = 210, n_fox_flying_2, n_fox_flying_3, n_bat_halloween_1 = 220,
  // Bears
  n_bear_1 = 300, n_bear_2, n_bear_3, n_bear_4, n_bear_5, n_bear_moon_1 = 310, n_bear_polar_1 = 320,
  n_bear_ghost_1 = 330, n_panda_1 = 340,
  // Canids
  s_wolf_1 = 400, s_werewolf_1 = 405, n_dog_1 = 410, n_dog_2, n_dog_3, n_dog_4, n_dog_5, n_dog_6, n_dog_7,
  n_fennec_1 = 420, n_fennec_2, n_fox_1 = 430, n_fox_2, n_fox_3, n_fox_4, n_fox_5, n_fox_snow_1, n_jackal_1 = 440,
  n_wolf_1 = 450, n_wolf_2, n_wolf_3, n_wolf_great_1 = 460, n_wolf_great_2, n_wolf_great_3, n_wolf_abyssinian_1 = 470,
  // Bovines
  n_buffalo_1 = 500, n_buffalo_2, n_cow_1 = 510, n_cow_2, n_cow_3, n_cow_4, n_cow_5, n_bison_1 = 520,
  n_muskox_1 = 530,
  // Hawks
  n_hawk_1 = 600, n_hawk_2, n_hawk_3,
  // Felines
  s_lynx_1 = 700, s_lynx_2, s_lynx_3, s_lynx4, s_lion_1, n_cat_1 = 710, n_cat_2, n_cat_3, n_cat_4, n_cat_5,
  n_cat_black, n_cat_sand, n_cat_snow = 720, n_cat_mummy_1 = 730, n_cat_mummy_2, n_cat_halloween_1 = 735,
  n_cheetah_1 = 740, n_cheetah_2, n_lynx_1 = 750, n_lynx_2, n_lynx_3, n_puma_1 = 760, n_puma_2, n_puma_3, n_puma_4,
  // Goats
  n_goat_1 = 800, n_goat_2, n_goat_3, n_goat_4, n_goat_desert = 810, n_goat_mountain,
  // Horses
  n_donkey_1 = 900, n_donkey_2, n_horse_1 = 910, n_horse_2, n_horse_3, n_horse_4, n_horse_5, n_zebra_1 = 920,
  n_zebra_2,
  // Hippos
  n_hippo_1 = 1000, n_hippo_2, n_hippo_pigmy_1 = 1010,
  // Hyenas
  n_hyena_1 = 1100, n_hyena_2,
  // Lizards
  n_chameleon_1 = 1200, n_chameleon_2, n_chameleon_3, n_chameleon_4, n_gecko_1 = 1210, n_gecko_2, n_gecko_3,
  n_gecko_devil_1 = 1215, n_lizard_1 = 1220, n_lizard_2, n_lizard_3,
  // Mustelids
  n_badger_1 = 1300, n_badger_2, n_otter_1 = 1310, n_otter_2, n_otter_3, n_otter_sea_1,
  // Pigs
  n_pig_1 = 1400, n_pig_2, n_pig_3, n_pig_4, n_pig_5, n_wildboar_1 = 1410, n_wildboar_2, n_wildboar_3,
  // Rodents
  n_beaver_1 = 1500, n_beaver_2, n_guineapig_1 = 1510, n_guineapig_2, n_guineapig_3, n_guineapig_4, n_guineapig_5,
  n_mouse_1 = 1520, n_mouse_2, n_mouse_3, n_mouse_4, n_mouse_5, n_mouse_mummy_1, n_mouse_devil_1, n_squirrel_1 = 1530,
  n_squirrel_2, n_lemming_1 = 1540, n_lemming_2,
  // Owls
  n_owl_1 = 1600, n_owl_2, n_owl_3, n_owl_4, n_owlgreat_1 = 1610, n_owlgreat_2, n_owlgreat_3,
  n_owlgreat_snow_1 = 1620,
  // Parrots
  n_parakeet_1 = 1700, n_parakeet_2, n_parakeet_3, n_macaw_1 = 1710, n_macaw_2, n_macaw_blue = 1718,
  // Penguins
  n_penguin_1 = 1800, n_penguin_2, n_penguin_3, n_penguin_4, n_penguin_5,
  // Pigeons
  n_pigeon_1 = 1900, n_pigeon_2,
  // Rabbits
  n_rabbit_1 = 2000, n_rabbit_2, n_rabbit_3, n_rabbit_4, n_rabbit_5, n_rabbit_snow_1 = 2010,
  // Raccoons
  n_raccoon_1 = 2100, n_raccoon_2,
  // Opossums
  n_opossum_1 = 2200, n_opossum_2,
  // Red pandas
  n_redpanda_1 = 2300, n_redpanda_2, n_redpanda_3, n_redpanda_4, n_redpanda_5,
  // Seals
  n_sealion_1 = 2400, n_seal_1, n_seal_2, n_sealion_2, n_seal_3, n_walrus_1 = 2410, n_walrus_2, n_walrus_3,
  // Small birds
  n_bluebird_1 = 2500, n_bluebird_2, n_canary_1 = 2510, n_canary_2, n_canary_3, n_cardinal_1 = 2520, n_cardinal_2,
  n_sparrow_1 = 2530, n_sparrow_2, n_wagtail_1 = 2540, n_wagtail_2, n_bullfinch_1 = 2550,
  // Thylacines
  n_thylacine_1 = 2600, n_thylacine_2, n_thylacine_3,
  // Simians
  n_tamarin_emperor_1 = 2700, n_tamarin_cottontop_1, n_chimp_1 = 2710, n_bonobo_1 = 2715, n_gorilla_1 = 2720,
  s_gorilla_1 = 2725, n_orangutan_1 = 2730,
  // Lemurs
  n_lemur_1 = 2800, n_lemur_2, n_lemur_3, n_lemur_zombie_1 = 2810,
  // Camelids
  n_camel_1 = 2900, n_dromedary_1 = 2910,
  // Snakes
  n_snake_1 = 3000, n_snake_2, n_snake_ghost_1 = 3005, n_cobra_1 = 3010, n_cobra_2,
  // Wildebeest
  n_wildebeest_1 = 3100, n_wildebeest_2,
  // Turtles
  n_turtle_1 = 3200, n_turtle_2,
  // Elephants
  n_elephant_1 = 3300, n_elephant_2,
  // Crocodiles
  n_crocodile_1 = 3400, n_crocodile_2,
  // Deer
  n_deer_marsh_1 = 3500, n_reindeer_1 = 3510, n_reindeer_christmas_1,
  // Sloths
  n_sloth_1 = 3600, n_sloth_2,
  // Tapirs
  n_tapir_1 = 3700, n_tapir_2,
  // Later cards
  n_furry_1 = 8000, n_furry_2, n_furry_3, n_furry_4, n_furry_5, n_furry_6, n_furry_7, n_mouflon_1, n_pangolin_1,
  N2_Fung_1, N2_Fung_2, N2_Fung_3, P_Color, P_Color_Permanent, s_arrow_1, s_arrow_2, S_Drupi_1, S_Drupi_2, s_green_1,
  S_GuardianRock, S_Kalomor_1, S_Kalomor_2, s_trainer, S_Wedge_1, S_Wedge_2, S_Wedge_3, s_wildboar_1, s_mummy_1);

// The numbers run from 0 without gaps and in another order than the hundreds of the cards, so a
// family can't be worked out from a CardId: n_wolf_1 is 450, and 450 / 100 gives 4, which is
// Bovines here, while Canids is 6. A name added anywhere but at the end renumbers the families
// after it. Pangolins has no hundred among the cards at all, as n_pangolin_1 is 8008.
FERN_ENUM(CreatureFamily,
  None, Antelopes, Bats, Bears, Bovines, Camelids, Canids, Cervids, Crocodiles, Eagles, Elephants, Felines, Goats,
  Hippos, Horses, Hyenas, Lemurs, Lizards, Rodents, Mustelids, Opossums, Owls, Pangolins, Parrots, Penguins, Pigeons,
  Pigs, Simians, Rabbits, Raccoons, Redpandas, Seals, Serpentes, sloths, Smallbirds, Tapirs, Thylacines, Turtles,
  Wildebeest);

// The values count up by one and are not bit flags: semiaquatic is 1, halloween 2 and horned 3, so
// 1 | 2 would read as horned. A set of traits needs a container or one shifted bit per value, up
// to 1 << 6 for flyer.
FERN_ENUM(TraitId, none, semiaquatic, halloween, horned, fantastic, nocturnal, flyer);

// There is no member for "no group": 0 is `actual`, so a value-initialised GroupId can't be told
// from one set to `actual` on purpose. A new member put first would take over 0 and move the
// others up by one.
FERN_ENUM(GroupId, actual, imagined, primitive, alien, monster);

// The side of a team that a creature stands on.
FERN_ENUM(PositionId, unknown = -1, left = 1, center, right, left_back, right_back);

// Clothes. 0 stays unused: it closes a group in the creatures file.
FERN_ENUM(EquipmentId,
  s_lynx_1_basic_1 = 1, s_lynx_3_basic_1 = 1000, s_lynx_3_lny_fisherman = 1100, s_lynx_3_lny_panda_keeper = 1101,
  s_lynx_3_christmas = 1400, s_wolf_1_basic_1 = 2000);
// clang-format on

}  // namespace fern
