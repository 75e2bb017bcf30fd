// Which cards and tokens each set holds, from common upwards. A card belongs to one slot of one set at most.

#include "catalogue/creatures/set_factory.h"

namespace fern::SetFactory {

// Built at the first call and returned by reference afterwards. A slot has no rarity written in
// it; its position says it, and the small comments are just labels. In arid, n_elephant_1 stands
// in the third slot, index 2, which is RARITY_RARE. Inserting or removing a slot therefore shifts
// the rarity of those after it. Sets may stop early: basic ends at rare, forest goes on to
// legendary. Tokens may be left out, as in the first two slots of desert. Both enumerations are
// opened here, so a name occurring in both would not compile.
const std::vector<CardSet>& Sets() {
  using enum CardId;
  using enum CreatureFamily;
  // clang-format off
  static const std::vector<CardSet> sets = {
      {SetId::basic, {{
          // common
          {.creatures = {n_canary_1, n_sparrow_1, n_cat_1, n_dog_1, n_goat_1, n_donkey_1, n_guineapig_1, n_guineapig_2,
                         n_mouse_1, n_mouse_2, n_mouse_5, n_pig_1, n_pigeon_1, n_rabbit_1},
           .tokens = {Canids, Felines, Goats, Horses, Pigs, Pigeons, Rabbits, Rodents, Smallbirds}},
          // uncommon
          {.creatures = {n_cow_1, n_dog_2, n_dog_4, n_cat_3, n_horse_1, n_horse_2, n_horse_3, n_goat_2, n_rabbit_2,
                         n_guineapig_3, n_guineapig_4, n_pig_2},
           .tokens = {Bovines, Canids, Felines, Horses, Goats, Pigs, Rabbits, Rodents}},
          // rare
          {.creatures = {n_dog_3, n_guineapig_5, s_lynx_3},
           .tokens = {Canids, Felines, Rodents}},
      }}},
      {SetId::arid, {{
          // common
          {.creatures = {n_chameleon_2, n_jackal_1, n_gazelle_2, n_impala_1, n_parakeet_1, n_rabbit_4, n_turtle_1,
                         n_wildebeest_1},
           .tokens = {Antelopes, Canids, Lizards, Rabbits, Turtles, Wildebeest}},
          // uncommon
          {.creatures = {n_gazelle_1, n_puma_1, n_hyena_1, n_zebra_1, n_pangolin_1, n_wildebeest_2},
           .tokens = {Antelopes, Felines, Horses, Hyenas, Pangolins, Wildebeest}},
          // rare
          {.creatures = {n_elephant_1, n_cheetah_1, n_fox_3},
           .tokens = {Canids, Elephants, Felines}},
          // epic
          {.creatures = {n_impala_2, n_wolf_abyssinian_1},
           .tokens = {Antelopes, Canids}},
      }}},
      {SetId::desert, {{
          // common
          {.creatures = {n_cardinal_2, n_cat_sand, n_donkey_2, n_gecko_1, n_goat_desert, n_lizard_1}},
          // uncommon
          {.creatures = {n_camel_1, n_cat_4, n_dromedary_1, n_fennec_1, n_gecko_2}},
          // rare
          {.creatures = {n_cobra_2, n_fennec_2, n_goat_4, n_owlgreat_2},
           .tokens = {Canids, Felines, Owls, Serpentes}},
      }}},
      {SetId::cold, {{
          // common
          {.creatures = {n_bear_1, n_bluebird_1, n_bullfinch_1, n_cat_snow, n_mouse_4, n_rabbit_snow_1, n_snake_1},
           .tokens = {Bears, Felines, Rabbits, Rodents, Serpentes, Smallbirds}},
          // uncommon
          {.creatures = {n_fox_2, n_goat_mountain, n_lizard_2, n_lynx_3, n_wildboar_2, n_squirrel_2, n_cardinal_1},
           .tokens = {Canids, Felines, Goats, Lizards, Mustelids, Pigs, Rodents, Smallbirds}},
          // rare
          {.creatures = {n_bison_1, n_wolf_great_2, n_owlgreat_snow_1},
           .tokens = {Bovines, Canids, Owls}},
      }}},
      {SetId::halloween, {{
          // common
          {.creatures = {n_bat_halloween_1, n_bear_ghost_1, n_cat_halloween_1, n_snake_ghost_1},
           .tokens = {Bears, Felines, Serpentes}},
          // uncommon
          {.creatures = {n_gecko_devil_1, n_lemur_zombie_1, n_mouse_devil_1},
           .tokens = {Lemurs, Lizards, Rodents}},
          // rare
          {.creatures = {s_werewolf_1},
           .tokens = {Canids}},
      }}},
      {SetId::pole, {{
          // common
          {.creatures = {n_penguin_2, n_penguin_3, n_lemming_1, n_sealion_1, n_seal_1, n_walrus_1},
           .tokens = {Penguins, Rodents, Seals}},
          // uncommon
          {.creatures = {n_fox_snow_1, n_penguin_1, n_penguin_4, n_lemming_2, n_seal_2, n_walrus_2},
           .tokens = {Canids, Penguins, Rodents, Seals}},
          // rare
          {.creatures = {n_bear_polar_1, n_muskox_1, n_penguin_5, n_sealion_2},
           .tokens = {Bears, Bovines, Penguins, Seals}},
      }}},
      {SetId::forest, {{
          // common
          {.creatures = {n_badger_1, n_bear_3, n_squirrel_1, n_chameleon_1, n_fox_1, n_hawk_1, n_lynx_1, n_owl_1,
                         n_raccoon_1, n_wagtail_1},
           .tokens = {Bears, Canids, Eagles, Felines, Lizards, Mustelids, Owls, Raccoons, Rodents, Smallbirds}},
          // uncommon
          {.creatures = {n_hawk_2, n_lynx_2, n_otter_1, n_owl_3, n_redpanda_1, n_wildboar_1, n_wolf_1},
           .tokens = {Bats, Canids, Eagles, Felines, Mustelids, Owls, Pigs, Redpandas}},
          // rare
          {.creatures = {n_chameleon_3, n_owlgreat_1, n_pig_3, n_wolf_great_1},
           .tokens = {Bats, Canids, Lizards, Owls, Pigs}},
          // epic
          {.creatures = {n_puma_4, n_redpanda_5},
           .tokens = {Felines, Redpandas}},
          // legendary
          {.creatures = {n_thylacine_3},
           .tokens = {Thylacines}},
      }}},
      {SetId::jungle, {{
          // common
          {.creatures = {n_fox_flying_1, n_lemur_1, n_lemur_3, n_lizard_3, n_parakeet_2},
           .tokens = {Bats, Lemurs, Lizards, Parrots}},
          // uncommon
          {.creatures = {n_chimp_1, n_orangutan_1, n_elephant_2, n_fox_flying_2, n_crocodile_2, n_lemur_2, n_snake_2},
           .tokens = {Bats, Crocodiles, Elephants, Lemurs, Serpentes, Simians}},
          // rare
          {.creatures = {n_hippo_pigmy_1, n_chameleon_4, n_macaw_1, n_tamarin_emperor_1, n_tamarin_cottontop_1},
           .tokens = {Hippos, Lizards, Parrots, Simians}},
          // epic
          {.creatures = {n_macaw_blue},
           .tokens = {Parrots}},
      }}},
      {SetId::swamp, {{
          // common
          {.creatures = {n_bat_1, n_bear_2, n_cat_2, n_owl_2, n_parakeet_3, n_pigeon_2, n_rabbit_3, n_beaver_1,
                         n_mouse_3, n_turtle_2},
           .tokens = {Bats, Bears, Felines, Owls, Parrots, Pigeons, Rabbits, Rodents, Turtles}},
          // uncommon
          {.creatures = {n_bat_2, n_fox_4, n_wolf_2, n_deer_marsh_1, n_buffalo_1, n_crocodile_1, n_goat_3, n_opossum_1,
                         n_wildboar_3, n_raccoon_2},
           .tokens = {Bats, Bovines, Canids, Cervids, Crocodiles, Goats, Opossums, Pigs}},
          // rare
          {.creatures = {n_cobra_1, n_cow_2, n_hippo_1, n_owlgreat_3},
           .tokens = {Bovines, Hippos, Owls, Serpentes}},
          // epic
          {.creatures = {n_wolf_great_3},
           .tokens = {Canids}},
          // legendary
          {.creatures = {n_thylacine_2},
           .tokens = {Thylacines}},
      }}},
  };
  // clang-format on
  return sets;
}

}  // namespace fern::SetFactory
