#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(ItemType,
  None, Empty, Normal, MultiStep, CellMaterial, Energy, PotionEnergy, PotionHP, ManaStone, ManaCrystal, ManaDust,
  MagicRawPotion, Token, Fish, MovingAnimal, Multi, Obstacle, Unique);

// The values are stored in save files, and the names are those of the pictures.
FERN_ENUM(ItemId,
  // Specials
  None = 0, Empty, Any, coin, gem, energy, reward_dummy4, reward_dummy3, reward_dummy2, reward_dummy1,
  // Flowers
  flower_blue = 100, flower_orange, flower_red, flower_purple, flower_white, flower_red_2, flower_violet,
  flower_yellow, flower_yellow_2, flower_purple_2, lily_violet, waterlily, flower_jungle, flower_magenta,
  // Fruit, berries and vegetables
  apple_golden = 120, apple_green, apple_red, blueberry, date, date_brown, peach, pear, pear_green, plum, plum_red,
  opuntia, banana, aguaje, fruit_brown, cocoa, berries_red, Blackberry, raspberry, RRaspberryBlue, RaspberryViolet,
  berry_red, dummy_berry2, carrot, carrot2, radish_pink, radish_red, potato, potato_dark, tomato, tomato_yellow,
  tuber_1, tuber_2, tuber_3, dummy_vegetable1, dummy_vegetable2, lichen_1 = 160, lichen_2,
  // Seeds, mushrooms, leaves and plants
  acorn = 200, hazelnut, pinecone, seed_brown, seed_beige, seed_sunflower, nut, almond, mushroom_red, MushroomRed2,
  mushroom_blue, mushroom_brown, mushroom_purple, MushroomDummy1, MushroomDummy2, leaf_blue, leaf_clover, leaf_green,
  leaf_green_2, leaf_green_3, leaf_holly, leaf_lightbrown, leaf_monstera, leaf_pine, leaf_waterlily, RLeafViolet,
  leaf_ivy, leaf_acacia, leaf_baobab, branch = 230, RBranchViolet, olive, olive_black, bamboo, dummy0046, dummy0047,
  dummy0048, dummy0049, dummy0050, seaweed_3, SeaWeedDummy1, SeaWeedDummy2, SeaWeedDummy3, SeaWeedDummy4,
  SeaWeedDummy5, SeaWeedDummy6, SeaWeedDummy7, SeaWeedDummy8, dummy52 = 250, dummy53, dummy54, dummy55, dummy56,
  dummy57, dummy58, dummy59, dummy60,
  // Sea and animals
  shell_blue = 300, RShell2, RShell3, shell_lightbrown, shell_marfil, shell_orange, RShell7, RShell8,
  coral_blue = 310, RCoralBlue2, coral_cyan, coral_green, coral_magenta, coral_red, coral_violet, coral_yellow,
  CoralDummy1, CoralDummy2, CoralDummy3, CoralDummy4, CoralDummy5, CoralDummy6, CoralDummy7, CoralDummy8,
  RStarfishBrown, starfish_cyan, RStarfishMagenta, RStarfishOrange, RStarfishViolet, starfish_magenta2,
  starfish_violet2, spider_front_1, spider_front_2, spider_front_3, spider_front_4, spider_1, spider_2, spider_3,
  spider_4, butterfly_morpho = 350, FireflyBlue, FireflyPurple, FireflyYellow, bee, wasp, termite, butterfly_monarch,
  InsectDummy4, InsectDummy5, InsectDummy6, InsectDummy7, InsectDummy8, InsectDummy9, InsectDummy10,
  scarab_golden = 370, GoldenScarab2, PinkScarab, GreenScarab, Scarab5, ScarabDummy1, ScarabDummy2, ScarabDummy3,
  goldfish = 380, fish_pole_1, fish_pole_2, Fish4, Fish5, Fish6, Fish7, Fish8, Fish9, Fish10, GuppyBlauSnakeskin,
  // Minerals
  GemBlack = 400, GemBlue, gem_cyan, gem_green, gem_magenta, GemOrange, gem_red, gem_violet, GemWhite, gem_yellow,
  GemDummy8, goo_jar = 420, Goo2, GooEgg, GooDummy, gold_nugget, amber, GeoDummy2, GeoDummy3, GeoDummy4, GeoDummy5,
  GeoDummy6, GeoDummy7, GeoDummy8, Dust = 440, stone_1, stone_2, GeoStone3, GeoStone4, GeoStone5, MarbleGreen,
  MarbleRed, MarbleDummy1, MarbleDummy2, MarbleDummy3, MarbleDummy4, MarbleDummy5, MarbleDummy6, MarbleDummy7,
  MarbleDummy8, stone_bright_1 = 460, stone_bright_2, stone_bright_3, stone_bright_4, stone_bright_5, stone_bright_6,
  Sulfur = 470, GeoShell1, meteorite_blue = 480, meteorite_red, meteorite_green,
  // Board specials
  Swirl = 500, token_family_default = 510, token_family_0, token_family_1, token_family_2, token_family_3,
  token_family_4, SlabDummy6 = 520, SlabDummy7, SlabDummy8, SlabDummy9, SlabDummy10, Ancient_Key001, KeyDummy1,
  Science_Circle = 530, Science_Fire, Science_DNA, Science_Cell, Science_Atom, Science_Galaxy,
  // Cell materials as items
  p1tiles = 600, p2tiles, goo, ice, M_RockCrystal, rock, sand, snow, spiderweb, thorns, water, rock_granite, mud,
  dried_mud, rock_jungle, rock_swamp, leaves_forest, leaves_swamp, goo_sink, snowflake = 620, dummyd2,
  // Coloured series
  msBlack = 700, msBlue, msCyan, msGreen, msMagenta, msOrange, msRed, msViolet, msWhite, msYellow, msDummy,
  candyBlack = 720, candyBlue, candyCyan, candyGreen, candyMagenta, candyOrange, candyRed, candyViolet, candyWhite,
  candyYellow, crystalBlack, crystalBlue, crystalCyan, crystalGreen, crystalMagenta, crystalOrange, crystalRed,
  crystalViolet, crystalWhite, crystalYellow, dust_black, dust_blue, dust_cyan, dust_green, dust_magenta, dust_orange,
  dust_red, dust_violet, dust_white, dust_yellow, rawPotionBlack, rawPotionBlue, rawPotionCyan, rawPotionGreen,
  rawPotionMagenta, rawPotionOrange, rawPotionRed, rawPotionViolet, rawPotionWhite, rawPotionYellow,
  // Seasonal and others
  mushroom_poison = 800, pumpkin = 850, treat_1 = 860, treat_2, treat_3, candy_1 = 870, candy_2, candy_3,
  chris_cane = 900, chris_ball_blue = 910, chris_ball_red, lny_coin = 950, lny_lantern = 960, Stick = 1900, Staff,
  Wand, dummy41, dummy42, dummy43, dummy44, dummy45, dummy46, dummy47, C_StickShort, C_StickLong);
// clang-format on

}  // namespace fern
