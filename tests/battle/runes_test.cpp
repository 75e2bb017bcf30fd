/*
 * Checks which tiles a rune or swirl takes and what that pays, heals or poisons. Tests fire a rune
 * through RemoveFrom, RemoveLine, GobbleRune or a swap, step the battle to a chosen subState and
 * compare the queues or the drawn board. Draw prints blocks without their covers, so an iced tile
 * that lost a layer still shows its letter. A dot is an emptied cell, and y counts up from the
 * bottom row.
 */
#include <gmock/gmock.h>

#include "core/lists.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using testing::ElementsAre;
using Runes = FreshGame;

// The board once the queued blocks have vanished, before anything falls.
Drawing Cleared(TestBattle& battle) {
  battle.game.subState = SubState::Removing;
  battle.StepUntil(SubState::LookForHoles);
  return battle.Draw();
}

TEST_F(Runes, EachClearsItsOwnShape) {
  const std::pair<Drawing, Drawing> cases[] = {
      {{"_ _ _ _", "_ a- _ _", "_ _ _ _"}, {"_ _ _ _", ". . . .", "_ _ _ _"}},
      {{"_ _ _ _", "_ a| _ _", "_ _ _ _"}, {"_ . _ _", "_ . _ _", "_ . _ _"}},
      {{"_ _ _ _", "_ a/ _ _", "_ _ _ _"}, {"_ _ . _", "_ . _ _", ". _ _ _"}},
      {{"_ _ _ _", "_ a\\ _ _", "_ _ _ _"}, {". _ _ _", "_ . _ _", "_ _ . _"}},
      {{"_ _ _ _", "_ a+ _ _", "_ _ _ _"}, {"_ . _ _", ". . . .", "_ . _ _"}},
      {{"a _ _ a", "_ a* _ b", "_ _ a _"}, {". _ _ .", "_ . _ b", "_ _ . _"}},
      // A parallel line fires across.
      {{"_ _ _ _", "_ a- _ b-", "_ _ _ _"}, {"_ _ _ .", ". . . .", "_ _ _ ."}},
      // Rocks, covered unique items and fresh mushrooms stay; so does a swirl, on a diagonal.
      {{"_ _ _ _", "# a- u:ice m", "_ _ _ _"}, {"_ _ _ _", "# . u m", "_ _ _ _"}},
      {{"_ _ s _", "_ a/ _ _", "u _ _ _"}, {"_ _ s _", "_ . _ _", ". _ _ _"}},
  };
  for (const auto& [before, after] : cases) {
    auto battle = BattleOn(before);
    // The rune under test stands at (1, 1) in each drawing, the middle row and second column. It
    // is fired without a match, so neighbours outside its shape are untouched.
    battle.game.RemoveFrom(1, 1, false);
    EXPECT_EQ(Cleared(battle), after);
  }
}

TEST_F(Runes, ALineScoresItsBlocksLootsTheTilesAndGainsManaFromTheTeamsStones) {
  auto battle = BattleOn({"R- Y a a R u"}, {.prepare = [](Job& job) { job.type = JobType::GetDown; }});
  battle.game.RemoveLine({0, 0});
  // Five of the six tiles score, as the unique item at the end stays. The two red stones give 2
  // mana, and the yellow one gives none.
  EXPECT_EQ(battle.game.job->score, 5);
  EXPECT_EQ(battle.game.p1Mana, 2);
  EXPECT_THAT(battle.game.backpack.items, ElementsAre(InventoryMaterial{ACORN, 2}));
  EXPECT_EQ(Cleared(battle), Drawing{". . . . . u"});
}

TEST_F(Runes, TwoSwappedRunesFireWithoutAMatchAndEqualLinesCross) {
  auto battle = BattleOn({"_ _  _  _",  //
                          "_ a- b- _",  //
                          "_ _  _  _"});
  ASSERT_TRUE(battle.flow.Swap({{1, 1}, {2, 1}}));
  battle.StepUntil(SubState::LookForHoles);
  // Both runes are horizontal, yet the one that lands on (1, 1) clears its column while the other
  // clears the row. The extra parentheses keep the macro from splitting the braces at their
  // commas.
  EXPECT_EQ(battle.Draw(), (Drawing{"_ . _ _", ". . . .", "_ . _ _"}));
}

TEST_F(Runes, HelpfulAndPoisonRunesKnowWhoseTheyAre) {
  auto battle = BattleOn({"R"}, {.opponents = {ColorId::Red}});
  Game& game = battle.game;
  const auto fire = [&game](RuneId id) { game.GobbleRune(RuneFactory::MakeRune(id, -20), {0, 0}); };
  // Both start below full strength, so that a gain would show on either side: perkup lifts the
  // team to 600 and leaves the opponent at 500.
  game.team.creatures[0]->mp = game.opponents->creatures[0]->mp = 500;
  for (RuneId id : {RuneId::mana_gain, RuneId::perkup, RuneId::p2poison}) fire(id);
  EXPECT_EQ(game.p1Mana, 9);
  EXPECT_EQ(game.team.creatures[0]->mp, 600);
  EXPECT_TRUE(game.activeEffects.empty());

  // The side is judged by activePlayer when the rune fires. The same three runes now give the user
  // nothing and start the poison instead.
  game.activePlayer = Game::PLAYER2;
  for (RuneId id : {RuneId::mana_gain, RuneId::perkup, RuneId::p2poison}) fire(id);
  EXPECT_EQ(game.p1Mana, 9);
  EXPECT_EQ(game.opponents->creatures[0]->mp, 500);
  EXPECT_THAT(game.activeEffects, ElementsAre(Effect{EffectId::poisonp2, 3, -20}));
}

TEST_F(Runes, ASwirlQueuesEveryTileOfTheKindItIsSwappedWith) {
  auto battle = BattleOn({"a s a:ice2 a b"});
  battle.flow.Swap({{0, 0}, {1, 0}});
  battle.StepUntil(SubState::Removing);
  // After the swap the plain a is at (1, 0) and the swirl at (0, 0); they come first, then the
  // match at (3, 0). The tile under two layers of ice only loses one.
  EXPECT_THAT(battle.game.qSwirl, ElementsAre(Coords{1, 0}, Coords{0, 0}, Coords{3, 0}));
  EXPECT_THAT(battle.game.qLayerToRemove, ElementsAre(Coords{2, 0}));
  EXPECT_EQ(battle.game.job->score, 2);
}

TEST_F(Runes, ASwirlTakesItsTilesAndTheMoveEnds) {
  struct Case {
    Drawing before;
    Coords from;
    Drawing after;
  };
  const Case cases[] = {
      {{"a s a:ice2 a b"}, {0, 0}, {"_ _ a _ b"}},
      // Two swirls take each other.
      {{"b s s b"}, {2, 0}, {"b _ _ b"}},
      // A tile of the kind with a line fires it.
      {{"_ b b", "_ _ _", "a s a|"}, {0, 0}, {"_ _ _", "_ b _", "_ _ _"}},
  };
  for (const auto& [before, from, after] : cases) {
    SCOPED_TRACE(testing::PrintToString(before));
    auto battle = BattleOn(before);
    const int rounds = battle.game.job->roundsLeft;
    battle.Swap(from, {1, 0});
    EXPECT_EQ(battle.game.job->roundsLeft, rounds - 1);
    EXPECT_TRUE(battle.flow.IsAtRest());
    EXPECT_EQ(battle.Draw(), after);
  }
}

}  // namespace
}  // namespace fern
