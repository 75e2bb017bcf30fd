/*
 * Opens packs with scripted random draws and checks which cards come out and what they change in
 * the den, the inventory and the player's coins and gems. Open queues the draws, opens the pack,
 * and takes the dealt cards out of the inventory. An expected list therefore depends on the exact
 * order in which PackFactory draws, and on which cards are owned beforehand. Tests that call
 * Restart also rely on the saved files, from which the game is loaded again.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "meta/den.h"
#include "meta/inventory.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using enum CardId;
using Cards = std::vector<NewCard>;

// Far above the draws that add a gem: the base pack gives one at 99 and none at 100.
constexpr int NO_GEM = 9999;

class Packs : public FreshGame {
 protected:
  // A card that is owned already draws no sex, colour or side, which keeps a script short.
  static void Own(std::initializer_list<CardId> cards) {
    for (const CardId card : cards) GameControl::den->AddCreature(card);
  }

  static Cards Open(PackId pack, std::initializer_list<int> draws = {}) {
    GameControl::rand.Script(draws);
    PackFactory::Open(pack);
    // Draws left over mean that the pack asked for fewer than the script assumes. Asking for more
    // is not caught here, and some tests count on that.
    EXPECT_EQ(GameControl::rand.ScriptedLeft(), 0);
    // Empties the list while returning it, so the next call gives back the cards of its own pack
    // alone.
    return std::exchange(GameControl::inventory->cardsToShow, {});
  }
};

TEST_F(Packs, TheRollPicksTheRarityAndCopiesAreMerged) {
  Own({n_canary_1, n_cow_1, n_dog_3});
  // After the gem draw come pairs of a rarity roll and a place within that rarity. 74 still gives
  // n_canary_1, 75 gives n_cow_1 and 95 gives n_dog_3.
  EXPECT_EQ(Open(PackId::p_base, {100, 74, 0, 75, 0, 95, 0}),
            (Cards{{n_canary_1, 1, true}, {n_cow_1, 1, true}, {n_dog_3, 1, true}}));

  const int gemsBefore = GameControl::player->GetGems();
  // 94 is rolled twice and both give n_cow_1, which is merged into one entry of 2. n_sparrow_1 is
  // not owned, so its last field is false.
  EXPECT_EQ(Open(PackId::p_base, {99, 94, 0, 94, 0, 0, 1}),
            (Cards{{gems, 1, true}, {n_cow_1, 2, true}, {n_sparrow_1, 1, false}}));
  EXPECT_EQ(GameControl::player->GetGems(), gemsBefore + 1);
  // One from Own, one from the first pack and two from the second.
  EXPECT_EQ(GameControl::den->FindCreature(n_cow_1)->times, 4);
}

TEST_F(Packs, AThemedPackDealsOneOrTwoOfItsOwnAndBasicCardsForTheRest) {
  Own({n_canary_1, n_bear_1, n_penguin_2, n_bat_halloween_1});
  // The draw after the gem decides how many cards are themed: 9 gives one bear and two canaries,
  // and 0 below gives two bears and one canary.
  EXPECT_EQ(Open(PackId::p_cold, {NO_GEM, 9, 0, 0, 0, 0, 0, 0}), (Cards{{n_bear_1, 1, true}, {n_canary_1, 2, true}}));
  EXPECT_EQ(Open(PackId::p_cold, {NO_GEM, 0, 0, 0, 0, 0, 0, 0}), (Cards{{n_bear_1, 2, true}, {n_canary_1, 1, true}}));
  EXPECT_EQ(Open(PackId::p_pole, {5, 0, 0, 0, 0, 0, 0}), (Cards{{n_penguin_2, 1, true}, {n_canary_1, 2, true}}));
  EXPECT_EQ(Open(PackId::p_halloween, {NO_GEM, 0, 0, 0, 0, 0}), (Cards{{n_bat_halloween_1, 2, true}}));
}

TEST_F(Packs, TheWerewolfArrivesWithoutClothesAndIsSaved) {
  GameControl::inventory->AddPacks(PackId::p_halloween, 2);
  EXPECT_EQ(Open(PackId::p_halloween, {NO_GEM, 1, 99}).front(), (NewCard{s_werewolf_1, 1, false}));

  Restart();
  // After the restart the den comes from the saved files, so finding the werewolf proves that
  // opening the pack stored it. One of the two packs must be used up there as well.
  EXPECT_NE(GameControl::den->FindCreature(s_werewolf_1), nullptr);
  EXPECT_EQ(GameControl::inventory->CountPacks(PackId::p_halloween), 1);
}

TEST_F(Packs, AVideoPackHasPoorerOddsAndMayAddTheSeasonsCreature) {
  Own({n_canary_1});
  const int coinsBefore = GameControl::player->GetCoins();
  const Cards plain = {{coins, 100, true}, {n_canary_1, 1, true}};
  // A roll of 76 still gives n_canary_1 here, where 75 was enough for n_cow_1 in the base pack.
  EXPECT_EQ(Open(PackId::p_video, {NO_GEM, 76, 0}), plain);
  EXPECT_EQ(GameControl::player->GetCoins(), coinsBefore + 100);
  EXPECT_EQ(GameControl::settings->availableVideos, 1);

  clock.Set(Utc({2025, 12, 25}));
  // At christmas the last draw decides on the extra creature: 18 adds nothing and 37 adds the
  // reindeer. In February 18 is enough for n_panda_1.
  EXPECT_EQ(Open(PackId::p_video, {NO_GEM, 0, 0, 18}), plain);
  EXPECT_EQ(Open(PackId::p_video, {NO_GEM, 0, 0, 37}).back().cardId, n_reindeer_christmas_1);
  // Opened anew on the earlier date, which brings back what the christmas packs left after it.
  clock.Set(Utc({2025, 2, 1}));
  Restart();
  EXPECT_EQ(Open(PackId::p_video, {NO_GEM, 0, 0, 18}).back().cardId, n_panda_1);
}

TEST_F(Packs, AFamilyPackRedrawsUntilTheRarityFitsOrFallsBackOnCommon) {
  Own({n_dog_1, n_dog_2, n_dog_3});
  // 99 asks for the rarity of n_dog_3, so places 0 and 1 are rejected and 2 fits. 80 accepts place
  // 1 at once. The roll of 0 rejects place 2 and takes 0, which makes nine draws in all.
  EXPECT_EQ(Open(PackId::p_canids, {99, 0, 1, 2, 80, 1, 0, 2, 0}),
            (Cards{{n_dog_3, 1, true}, {n_dog_2, 1, true}, {n_dog_1, 1, true}}));
  // No bird is rare.
  EXPECT_EQ(SetFactory::GetRarity(Open(PackId::p_birds, {99}).front().cardId), CardFactory::RARITY_COMMON);
}

TEST_F(Packs, NoPackPutsANonCreatureInTheDen) {
  for (const PackId pack : MembersOf<PackId>()) {
    for (const NewCard& card : Open(pack)) EXPECT_NE(card.cardId, none) << pack;
  }
  // Coins and gems are dealt as card ids too, so this makes sure that they did not become
  // creatures.
  for (const CreaturePtr& creature : GameControl::den->creatures) {
    EXPECT_TRUE(CardFactory::HasEntry(creature->cardId)) << creature->cardId;
  }
  EXPECT_EQ(Open(PackId::p_vorel), Cards{});
}

TEST_F(Packs, TheFirstPackBuildsATeamOfFiveColoursAroundTheHero) {
  for (int seed = 1; seed <= 10; ++seed) {
    // Without this, Restart would load the game saved for the previous seed instead of beginning a
    // new one.
    files.files.clear();
    Restart(seed);
    EXPECT_EQ(Open(PackId::p_new_game).size(), 5u);  // The coins and four different cards.

    std::set<ColorId> colors;
    for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
      const CreaturePtr& creature = GameControl::team->creatures[slot];
      // Fatal, because the lines below dereference the creature.
      ASSERT_NE(creature, nullptr);
      EXPECT_EQ(Team::SlotOf(creature->side), slot);
      EXPECT_EQ(creature->support, slot >= Team::MAX_PLAYING);
      EXPECT_EQ(GameControl::den->teams[RegionId::pole][slot], creature->cardId);
      colors.insert(creature->color);
    }
    // A set drops repeats, so two creatures of one colour would leave fewer than five.
    EXPECT_EQ(colors.size(), 5u);
  }
}

}  // namespace
}  // namespace fern
