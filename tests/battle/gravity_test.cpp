/*
 * Checks how blocks fall into holes, both as plans and as finished boards. PlanFalls finds the
 * straight falls and PlanSideFalls the diagonal ones, and CommitFalls carries a plan out. Drawings
 * list rows from the top while coordinates count them from the bottom; a dot is a hole, and an
 * underscore a filler tile.
 */
#include "battle/gravity.h"

#include <gmock/gmock.h>

#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using testing::ElementsAre;
using Falling = FreshGame;

Drawing Fallen(const Drawing& drawing) {
  auto battle = BattleOn(drawing);
  // Set by hand to enter the falling without a swap or a match before it.
  battle.game.subState = SubState::LookForHoles;
  battle.StepUntil(SubState::Matching);
  return battle.Draw();
}

TEST_F(Falling, BlocksDropUntilSomethingHoldsThem) {
  // Underscores in the results are tiles that came in from above. Draw leaves covers out, so an
  // iced b that stayed put reads as plain b. A block may drop into "@" but not through it.
  const std::pair<Drawing, Drawing> cases[] = {
      {{"a", ".", "b", ".", "."}, {"_", "_", "_", "a", "b"}},
      {{"a", "#", "b", "."}, {"a", "#", ".", "b"}},
      {{"a", "b:ice", "."}, {"a", "b", "."}},
      {{"a", "@", "."}, {"_", "a", "."}},
      // The cell right under a rock is never reached from the side.
      {{"# a", ". b", ". c"}, {"# _", ". a", "b c"}},
      {{"# a", ". b:ice", ". c"}, {"# a", ". b", ". c"}},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(Fallen(before), after) << testing::PrintToString(before);
}

TEST_F(Falling, ARunIsMarkedAndWhatItLeavesAboveTheWindowIsRefilledFromTheTop) {
  auto battle = BattleOn({"a", ".", "."});
  Plane& plane = *battle.game.plane;
  plane.itemIds = {ACORN, BANANA, CARROT};
  const std::vector<Fall> falls = Gravity::PlanFalls(battle.game);
  // The four blocks are the acorn and three rows kept above the window, so the column has six rows
  // with its two holes.
  EXPECT_THAT(falls, ElementsAre(Fall{.hole = {0, 0}, .nHoles = 2, .nBlocks = 4}));

  // Indices into itemIds, used from the top down: 1 puts BANANA in row 5, then 2 puts CARROT in
  // row 4.
  GameControl::rand.Script({1, 2});
  Gravity::CommitFalls(plane, falls);
  EXPECT_EQ(battle.At(0, 0).block.rune.ifLine, RuneType::LineV);
  EXPECT_EQ(plane.board(5, 0).block.item.id, BANANA);
  EXPECT_EQ(plane.board(4, 0).block.item.id, CARROT);
}

TEST_F(Falling, ABugHoldsItsColumn) {
  auto battle = BattleOn({"a", "."});
  battle.At(0, 1).bug = ItemFactory::GetItem(ItemId::bee);
  EXPECT_TRUE(Gravity::PlanFalls(battle.game).empty());
}

TEST_F(Falling, TheLowerNeighbourSlidesAndChanceSettlesATie) {
  // The ice on b is the only difference between the two sides. It settles the choice for d without
  // a draw, though c is just as near to the hole.
  auto lower = BattleOn({"_ # _", "a . b:ice", "c . d", "_ . _"});
  EXPECT_THAT(Gravity::PlanSideFalls(lower.game), ElementsAre(MovingBlock{{2, 1}, {1, 0}}));

  auto tie = BattleOn({"_ # _", "a . b", "_ . _"});
  // Planning leaves the board as it is, so the same battle can be asked twice: 0 takes the left
  // neighbour, 1 the right.
  GameControl::rand.Script({0, 1});
  EXPECT_EQ(Gravity::PlanSideFalls(tie.game).at(0).start, (Coords{0, 1}));
  EXPECT_EQ(Gravity::PlanSideFalls(tie.game).at(0).start, (Coords{2, 1}));
}

TEST_F(Falling, SideFallsShareNeitherASourceNorALandingCell) {
  // The acorn could slide to either side but can go to only one, so the right-hand hole gets
  // nothing in this pass.
  auto oneSource = BattleOn({"# _ #", ". a .", ". _ ."});
  EXPECT_THAT(Gravity::PlanSideFalls(oneSource.game), ElementsAre(MovingBlock{{1, 1}, {0, 0}}));

  // Both the sink and the cell above it are holes of one stretch.
  auto oneStretch = BattleOn({"_ # _", "a . b", "c . d", "_ @ _"});
  EXPECT_EQ(Gravity::PlanSideFalls(oneStretch.game).size(), 1);
}

TEST_F(Falling, APassThatMovesNothingGoesOnToMatching) {
  // The iced hole may not be dropped into while the sink under it is empty, and it keeps the sink empty.
  EXPECT_EQ(Fallen({"a b", ".:ice _:ice", "@ _"}), (Drawing{"a b", ". _", "@ _"}));
}

}  // namespace
}  // namespace fern
