/*
 * Builds the shared item book and looks items up in it. WriteBook fills a map type by type through
 * Add and AddColored, then sets the step count of the one item that needs it. ItemBook keeps the
 * finished map for the rest of the program, and ItemOf goes through it, so whichever is called
 * first triggers the building. After that the book is constant, and references to its entries stay
 * valid.
 */
#include "catalogue/creatures/assets.h"

#include <array>
#include <stdexcept>

#include "battle/item.h"

namespace fern::Assets {
namespace {

using Book = std::map<ItemId, Item>;

// Goes into nStep of mushroom_poison, the one entry that is altered after it has been added.
constexpr int POISON_MUSHROOM_STEPS = 2;

// Writes a fresh Item under each id. An id listed twice does not fail: the later entry replaces
// the earlier one, type and all.
void Add(Book& book, ItemType type, std::initializer_list<ItemId> ids) {
  for (const ItemId id : ids) book[id] = {.type = type, .id = id};
}

// Ids and colours are paired by position, so each list must follow the order of COLORS_IN_PLAY:
// its first id gets COLORS_IN_PLAY[0], its second COLORS_IN_PLAY[1]. Too many ids will not
// compile. Too few will: the array fills up with zero-valued ids, which would be written to the
// book as well.
void AddColored(Book& book, ItemType type, const std::array<ItemId, COLORS_IN_PLAY.size()>& ids) {
  for (size_t i = 0; i < ids.size(); ++i) book[ids[i]] = {.type = type, .id = ids[i], .colorId = COLORS_IN_PLAY[i]};
}

Book WriteBook() {
  using enum ItemId;
  Book book;
  // clang-format off
  Add(book, ItemType::Empty, {Empty});
  // These items get a type and an id and nothing else. Even those with a colour in their name,
  // such as gem_green, leave colorId at its default; AddColored is what sets it.
  Add(book, ItemType::Normal, {coin, gem, energy, GeoShell1, flower_blue, flower_magenta, flower_orange, flower_red,
      flower_red_2, flower_purple, flower_purple_2, flower_white, flower_yellow, flower_yellow_2, flower_jungle,
      waterlily, flower_violet, lily_violet, Dust, acorn, almond, hazelnut, nut, olive, olive_black, pinecone,
      seed_brown, seed_beige, seed_sunflower, branch, bamboo, lichen_1, lichen_2, mushroom_red, MushroomRed2,
      mushroom_blue, mushroom_brown, mushroom_purple, aguaje, apple_golden, apple_green, apple_red, banana, Blackberry,
      carrot, carrot2, blueberry, cocoa, fruit_brown, berries_red, berry_red, opuntia, peach, pear, pear_green, plum,
      plum_red, radish_pink, radish_red, raspberry, RRaspberryBlue, RaspberryViolet, tomato, tomato_yellow, potato,
      potato_dark, tuber_1, tuber_2, tuber_3, date, date_brown, leaf_acacia, leaf_baobab, leaf_blue, leaf_clover,
      leaf_green, leaf_green_2, leaf_holly, leaf_ivy, leaf_lightbrown, leaf_monstera, leaf_pine, leaf_waterlily,
      snowflake, stone_1, stone_2, MarbleGreen, MarbleRed, Sulfur, GemBlack, GemBlue, gem_cyan, gem_green, gem_magenta,
      GemOrange, gem_red, gem_violet, GemWhite, gem_yellow, amber, gold_nugget, goo_jar, coral_blue, RCoralBlue2,
      coral_cyan, coral_green, coral_magenta, coral_red, coral_violet, coral_yellow, seaweed_3, shell_blue, RShell2,
      RShell3, shell_lightbrown, shell_marfil, shell_orange, RStarfishBrown, starfish_cyan, RStarfishMagenta,
      RStarfishOrange, RStarfishViolet, starfish_magenta2, starfish_violet2, GooEgg, token_family_default,
      token_family_0, token_family_1, token_family_2, token_family_3, token_family_4});
  // The four coloured groups list their colours in the same order, so msBlue, dust_blue,
  // crystalBlue and rawPotionBlue share one colorId.
  AddColored(book, ItemType::ManaStone, {msBlue, msCyan, msGreen, msMagenta, msOrange, msRed, msViolet, msYellow});
  AddColored(book, ItemType::ManaDust, {dust_blue, dust_cyan, dust_green, dust_magenta, dust_orange, dust_red,
      dust_violet, dust_yellow});
  AddColored(book, ItemType::ManaCrystal, {crystalBlue, crystalCyan, crystalGreen, crystalMagenta, crystalOrange,
      crystalRed, crystalViolet, crystalYellow});
  AddColored(book, ItemType::MagicRawPotion, {rawPotionBlue, rawPotionCyan, rawPotionGreen, rawPotionMagenta,
      rawPotionOrange, rawPotionRed, rawPotionViolet, rawPotionYellow});
  Add(book, ItemType::Unique, {stone_bright_1, stone_bright_2, stone_bright_3, meteorite_blue, meteorite_red,
      meteorite_green, lny_coin, lny_lantern, chris_ball_blue, chris_ball_red, chris_cane, pumpkin, treat_1, treat_2,
      treat_3, candy_1, candy_2, candy_3});
  // An entry here does not bring an animation along: spider_2 is in the book, while the table of
  // the animation factory has a row for spider_1 only.
  Add(book, ItemType::MovingAnimal, {scarab_golden, GoldenScarab2, PinkScarab, GreenScarab, GuppyBlauSnakeskin, bee,
      butterfly_morpho, butterfly_monarch, wasp, spider_1, spider_2, spider_3});
  Add(book, ItemType::Fish, {goldfish, fish_pole_1, fish_pole_2});
  Add(book, ItemType::CellMaterial, {goo, goo_sink, mud, dried_mud, ice, leaves_forest, leaves_swamp, rock_granite,
      rock_jungle, rock_swamp, sand, snow, spiderweb, thorns, water});
  Add(book, ItemType::Obstacle, {rock});
  // Must be added before nStep is set below, because at() throws for a missing key. Adding it
  // again afterwards would wipe the steps.
  Add(book, ItemType::MultiStep, {mushroom_poison});
  Add(book, ItemType::Multi, {M_RockCrystal});
  // clang-format on
  book.at(mushroom_poison).nStep = POISON_MUSHROOM_STEPS;
  return book;
}

}  // namespace

const Book& ItemBook() {
  // A static local is built at the first call, once even if several threads arrive together. Later
  // calls return the same map.
  static const Book book = WriteBook();
  return book;
}

const Item& ItemOf(ItemId id) {
  // find leaves the book untouched and shows whether the id is there; operator[] is not available
  // on a constant map.
  const auto entry = ItemBook().find(id);
  if (entry == ItemBook().end()) throw std::out_of_range("The item book has no entry for " + NameOf(id));
  return entry->second;
}

}  // namespace fern::Assets
