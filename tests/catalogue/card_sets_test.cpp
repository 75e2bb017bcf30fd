/*
 * Checks the card sets and the draws made from them. The first test goes through every set and
 * slot, so a card added twice, without stats or in the wrong slot is reported by name. The others
 * draw by set, type, rarity and support filter, or ask which tokens a region offers.
 */
#include <gmock/gmock.h>

#include <set>

#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using namespace SetFactory;
using CardSets = FreshGame;

TEST_F(CardSets, EveryListedCardHasStatsAndOneRarity) {
  std::set<CardId> listed;
  for (const CardSet& set : Sets()) {
    for (int rarity = 0; rarity < std::ssize(set.slots); ++rarity) {
      for (const CardId card : set.slots[rarity].creatures) {
        // The set is shared by the whole walk, so insert fails for a card that is repeated
        // anywhere, even in another card set.
        EXPECT_TRUE(listed.insert(card).second) << card;
        EXPECT_TRUE(CardFactory::HasEntry(card)) << card;
        // A slot's index is its rarity number, so reordering the slots changes the rarity of their
        // cards.
        EXPECT_EQ(GetRarity(card), rarity) << card;
      }
    }
  }
  EXPECT_EQ(GetRarity(CardId::n_reindeer_christmas_1), CardFactory::RARITY_LEGENDARY);
  EXPECT_EQ(GetRarity(CardId::s_trainer), NO_RARITY);
}

TEST_F(CardSets, ADrawComesFromTheSlotAskedForOrIsNoCard) {
  GameControl::rand.Script({2});
  EXPECT_EQ(GetCardId(SetId::basic, CardType::Creature, Rarity::any), CardId::n_cat_1);
  EXPECT_EQ(GetCardId(SetId::forest, CardType::Creature, Rarity::legendary), CardId::n_thylacine_3);
  EXPECT_EQ(GetCardId(SetId::forest, CardType::Creature, Rarity::Mythic), CardId::none);
  EXPECT_EQ(GetCardId(SetId::undersea, CardType::Creature, Rarity::common), CardId::none);
  EXPECT_EQ(GetCardId(SetId::basic, CardType::Bug, Rarity::common), CardId::none);
}

TEST_F(CardSets, ADrawCanLeaveOutSupportersAndGivesUpWhenThereAreNone) {
  std::set<CardId> drawn;
  // The draws are random. If the three cards are equally likely, the chance that 40 draws miss one
  // is about 3 in ten million.
  for (int i = 0; i < 40; ++i) drawn.insert(GetCardId(SetId::basic, CardType::Creature, Rarity::common, NOT_SUPPORT));
  EXPECT_EQ(drawn, (std::set{CardId::n_cat_1, CardId::n_dog_1, CardId::n_pig_1}));
  // This slot offers no supporter, so the filter is dropped and a card still comes back instead of
  // none.
  EXPECT_EQ(GetCardId(SetId::forest, CardType::Creature, Rarity::legendary, SUPPORT), CardId::n_thylacine_3);
}

TEST_F(CardSets, ARegionOffersTheTokensOfItsThreeLowestRarities) {
  using enum CreatureFamily;
  EXPECT_EQ(GetPossibleTokensFromRegion(RegionId::forest).size(), 23u);
  EXPECT_THAT(GetPossibleTokensFromRegion(RegionId::desert), testing::ElementsAre(Canids, Felines, Owls, Serpentes));
  EXPECT_THAT(GetPossibleTokensFromRegion(RegionId::sea), testing::IsEmpty());
}

}  // namespace
}  // namespace fern
