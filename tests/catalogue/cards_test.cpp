/*
 * Checks what CardFactory makes of a card id: the values, abilities and star costs a creature
 * wakes with, and its place, colour and clothes. Tests that need a fixed creature go through Make,
 * which pins the colour to Red; those about random choices call the factory directly after
 * queueing draws with GameControl::rand.Script. Draws are used up in the order they were queued,
 * so a script has to follow the order in which the factory asks. Some factory calls also change
 * the den and the inventory behind GameControl, and the clothes test reads that state back.
 */
#include <gmock/gmock.h>

#include "abilities/ability.h"
#include "battle/creature.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using enum CardId;
using testing::ElementsAre;

class Cards : public FreshGame {
 protected:
  static CreaturePtr Make(CardId card, int level = 1, PositionId side = PositionId::left) {
    return CardFactory::GetNewCreatureCI(card, ColorId::Red, level, false, side);
  }
};

TEST_F(Cards, ACreatureWakesWithItsCardsValuesAndCosts) {
  const CreaturePtr gazelle = Make(n_gazelle_1);
  gazelle->WakeUp();  // A second waking must not pile anything up.

  EXPECT_EQ(gazelle->regionId, RegionId::arid);
  EXPECT_EQ(gazelle->family, CreatureFamily::Antelopes);
  EXPECT_EQ(std::tuple(gazelle->MP0, gazelle->Speed, gazelle->Force), std::tuple(840, 95, 7));
  // ElementsAre matches the whole list, so a trait or star cost added again by the second waking
  // would fail by length alone.
  EXPECT_THAT(gazelle->traits, ElementsAre(TraitId::horned));
  EXPECT_EQ(gazelle->abilities[0]->typeId, AbilityTypeId::pick_in_thorns);
  // The ability must point back at this very object, hence the comparison of addresses.
  EXPECT_EQ(gazelle->abilities[0]->creature, gazelle.get());
  EXPECT_EQ(gazelle->abilities[1], nullptr);
  EXPECT_THAT(gazelle->progressGems, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(gazelle->progressCoins, ElementsAre(750, 1500, 2250, 3000, 3750));
  EXPECT_THAT(gazelle->progressSpeciesTokens, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(gazelle->progressIRequisites[4], ElementsAre(InventoryMaterial{ItemId::leaf_lightbrown, 600},
                                                           InventoryMaterial{ItemId::flower_yellow, 450}));
}

TEST_F(Cards, CopiesNeededFollowRarity) {
  // Index 4 is the fifth and last star, so n_cat_1 asks 100 copies for it and n_puma_4 only 15.
  const std::pair<CardId, int> copiesForTheLastStar[] = {{n_cat_1, 100}, {n_gazelle_1, 50},   {n_panda_1, 25},
                                                         {n_puma_4, 15}, {n_thylacine_2, 10}, {S_Wedge_1, 0}};
  for (const auto& [card, copies] : copiesForTheLastStar) {
    EXPECT_EQ(Make(card)->progressCopiesNeeded[4], copies) << card;
  }
  EXPECT_EQ(Make(S_Wedge_1)->progressCoins[0], 750);
  EXPECT_EQ(Make(s_trainer)->progressCoins[0], 0);
}

TEST_F(Cards, WhatACardLeavesOutStaysAsItWas) {
  for (const auto& [card, habitat] : {std::pair{n_dog_1, RegionId::none}, {n_fennec_1, RegionId::pole}}) {
    const CreaturePtr creature = Make(card);
    // A marker that shows whether waking writes the region: n_dog_1 overwrites it with none, while
    // n_fennec_1 leaves it at pole.
    creature->regionId = RegionId::pole;
    creature->WakeUp();
    EXPECT_EQ(creature->regionId, habitat) << card;
  }
  // A card without an entry still yields a creature, not null, with zero MP0 and an empty first
  // ability slot.
  const CreaturePtr unlisted = Make(n_bear_4);
  EXPECT_EQ(unlisted->MP0, 0);
  EXPECT_EQ(unlisted->abilities[0], nullptr);
  EXPECT_EQ(CardFactory::getRelativeSize(n_bear_4), 1);
}

TEST_F(Cards, EveryCardWakesAtEveryStarAndAsksOnlyForRealItems) {
  for (const CardId card : MembersOf<CardId>()) {
    for (const int level : {1, 50, 70}) {
      const CreaturePtr creature = Make(card, level);
      // The comparison works both ways: a card with an entry must have MP0 above zero, and one
      // without must stay at zero.
      EXPECT_EQ(creature->MP0 > 0, CardFactory::HasEntry(card)) << card;
      for (const InventoryMaterial& material : creature->progressIRequisites[0]) {
        EXPECT_TRUE(Assets::ItemBook().contains(material.itemId)) << card << " " << material.itemId;
      }
    }
  }
}

TEST_F(Cards, EveryTenthLevelIsAStarThatSizesTheAbilities) {
  // Stars are whole tens of the level, so 9 still gives 0 and 10 gives 1. The cost does not fall
  // by one for each star: three stars take it from 8 to 6.
  for (const auto& [level, stars, cost] : {std::tuple{1, 0, 8}, {9, 0, 8}, {10, 1, 7}, {30, 3, 6}}) {
    const CreaturePtr dog = Make(n_dog_5, level);
    EXPECT_EQ(dog->GetLevel(), level);
    EXPECT_EQ(dog->category, stars);
    EXPECT_EQ(dog->abilities[0]->GetNeededMana(), cost);
  }
}

TEST_F(Cards, StoryCharactersStandInTheCentreAndSupportersBehind) {
  using enum PositionId;
  // Each case is card, side asked for, side given. s_wolf_1 is moved to the centre, n_mouse_1 goes
  // behind the side asked for but keeps the centre, and n_cat_1 stays where it was put.
  const std::tuple<CardId, PositionId, PositionId> cases[] = {
      {s_wolf_1, left, center},    {n_mouse_1, right, right_back},    {n_mouse_1, left, left_back},
      {n_mouse_1, center, center}, {n_cat_1, right_back, right_back}, {n_cat_1, left, left}};
  for (const auto& [card, asked, given] : cases) EXPECT_EQ(Make(card, 1, asked)->side, given) << card << " " << asked;

  // The draws: sex, colour, side.
  GameControl::rand.Script({0, 5, 1});
  const CreaturePtr mouse = CardFactory::GetTempCreatureCI(n_mouse_1);
  EXPECT_EQ(mouse->color, ColorId::Red);
  EXPECT_EQ(mouse->side, right_back);
}

TEST_F(Cards, ColoursInUseAreAvoidedWhileThereIsAnother) {
  using enum ColorId;
  GameControl::rand.Script({5, 0, 2});
  // Colour draws count along the order of the list `all` below: 0 is Blue, which is in use and
  // passed over, and 2 is Green, which is free.
  EXPECT_EQ(CardFactory::GetOpponent(n_cat_1, std::set{Red, Blue}, 1, PositionId::left)->color, Green);
  // The first call used up its draws, so the overload that takes a vector needs the same script
  // again.
  GameControl::rand.Script({5, 0, 2});
  EXPECT_EQ(CardFactory::GetNewCreatureCI(n_cat_1, std::vector{Red, Blue}, PositionId::left)->color, Green);

  // With all eight colours in use no draw can be free, so the redrawing has to end by itself.
  // After 149 zeros, each Blue, the 7 is accepted as Yellow although that is in use too.
  for (int draw = 1; draw < 150; ++draw) GameControl::rand.Script({0});
  GameControl::rand.Script({7, 0});
  const std::vector all = {Blue, Cyan, Green, Magenta, Orange, Red, Violet, Yellow};
  EXPECT_EQ(CardFactory::GetNewCreatureCI(n_cat_1, all, PositionId::left)->color, Yellow);
}

TEST_F(Cards, OnlyAnOwnedStoryCharacterWithBasicClothesGetsThem) {
  Make(s_wolf_1);
  // contains() is used because operator[] would insert an empty entry and so change the state
  // being checked.
  EXPECT_FALSE(GameControl::den->equipment.contains(s_wolf_1));

  // This overload, unlike the one Make calls, records the clothes in two places: worn in the den
  // and held in the inventory.
  CardFactory::GetNewCreatureCI(s_wolf_1, PositionId::unknown);
  EXPECT_THAT(GameControl::den->equipment[s_wolf_1], ElementsAre(EquipmentId::s_wolf_1_basic_1));
  EXPECT_THAT(GameControl::inventory->equipment, testing::Contains(EquipmentId::s_wolf_1_basic_1));

  CardFactory::GetNewCreatureCI(s_werewolf_1, PositionId::unknown);
  EXPECT_FALSE(GameControl::den->equipment.contains(s_werewolf_1));
}

TEST_F(Cards, ChristmasClothesHelpOnlyWhenWornInTheCold) {
  // A reference, so that each change below reaches the den that GetClothesBonus looks at.
  auto& wardrobe = GameControl::den->equipment;
  wardrobe[s_lynx_3] = {EquipmentId::s_lynx_3_christmas};
  EXPECT_EQ(CardFactory::GetClothesBonus(s_lynx_3, MissionId::cold), 15);
  EXPECT_EQ(CardFactory::GetClothesBonus(s_lynx_3, MissionId::pole), 0);
  // The christmas clothes are still listed, but behind the basic ones, and the bonus drops from 15
  // to 0.
  wardrobe[s_lynx_3] = {EquipmentId::s_lynx_3_basic_1, EquipmentId::s_lynx_3_christmas};
  EXPECT_EQ(CardFactory::GetClothesBonus(s_lynx_3, MissionId::cold), 0);
  wardrobe.clear();
  EXPECT_EQ(CardFactory::GetClothesBonus(s_lynx_3, MissionId::cold), 0);
}

}  // namespace
}  // namespace fern
