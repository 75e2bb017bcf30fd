/*
 * Checks what the board does by itself between moves: poison, springs, frost, streams, sinks, lost
 * items, bugs and scrolling. Tests call an Upkeep or Streams function directly, or set subState
 * and step the battle through the stage they need. Where chance decides, rand.Script supplies the
 * next draws in order, so adding or dropping a draw in the tested code shifts every later result.
 */
#include "battle/upkeep.h"

#include <gmock/gmock.h>

#include "battle/streams.h"
#include "bot/battle_bot.h"
#include "core/lists.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using BoardUpkeep = FreshGame;

BattleSetup WithGooSpring(int maxLayers) {
  // The lambda keeps its own copy of maxLayers, since it runs after this function has returned and
  // its parameter is gone.
  return {.prepare = [maxLayers](Job& job) {
    job.plane.maxLayers = maxLayers;
    job.plane.At({0, 0}) = CellFactory::CreateCell(CellType::Spring, CellMaterialId::goo, {}, {});
  }};
}

BattleSetup WithBugs(ItemId bug, int number) {
  return {.prepare = [=](Job& job) { job.plane.bugTypes = {{.bugId = bug, .nStart = number}}; }};
}

// Sends the bugs through one full walk without a swap, ending just before the search for moves.
void WalkBugs(TestBattle& battle) {
  battle.game.subState = SubState::CheckBugs;
  battle.StepUntil(SubState::CheckMoves);
}

TEST_F(BoardUpkeep, PoisonWorksOnThreeOfItsVictimsTurns) {
  auto battle = BattleOn({"_"}, {.opponents = {ColorId::Red}});
  battle.game.Poison(EffectId::poison, -50);
  for (int turn = 0; turn < 10; ++turn) {
    // Even turns belong to player 2 and odd ones to player 1, so the poison bites on turns 1, 3
    // and 5 and is gone from turn 5 on.
    battle.game.activePlayer = 2 - turn % 2;
    Upkeep::CheckEffects(battle.game);
    EXPECT_EQ(battle.game.activeEffects.empty(), turn >= 5);
  }
  // Three bites of 50 bring each of the three creatures from 1000 to 850.
  EXPECT_EQ(battle.game.team.GetMP(), 3 * 850);
  EXPECT_EQ(battle.game.opponents->GetMP(), 1000);
}

TEST_F(BoardUpkeep, GooRunsThroughWhatItCoversOrThickensIt) {
  auto battle = BattleOn({"_ a:goo b"}, WithGooSpring(2));
  // A first draw of 74 lets the goo run on under a and cover b; 75, tried below, thickens the
  // layer on a instead. The pair checks both sides of that limit.
  GameControl::rand.Script({74, 1});
  Upkeep::ActivateSprings(battle.game);
  EXPECT_EQ(std::pair(battle.At(1, 0).layers, battle.At(2, 0).layers), std::pair(1, 1));

  GameControl::rand.Script({75});
  Upkeep::ActivateSprings(battle.game);
  EXPECT_EQ(std::pair(battle.At(1, 0).layers, battle.At(2, 0).layers), std::pair(2, 1));
}

TEST_F(BoardUpkeep, ASpringWithNowhereLeftToFlowGivesUp) {
  auto battle = BattleOn({"a:goo2 a:goo2 #", "_ a:goo2 @"}, WithGooSpring(2));
  // The goo cells and the spring form a closed square, all neighbours already at the limit of two
  // layers. The search must end with false rather than go round for ever.
  EXPECT_FALSE(battle.game.AddMaterial({0, 0}, CellMaterialId::goo));
}

TEST_F(BoardUpkeep, FrostTakesOneNewDrawEachTime) {
  auto battle = BattleOn({"a b:mud c"}, {.prepare = [](Job& job) {
                           job.plane.maxLayers = 2;
                           job.plane.planeEffectIds = {PlaneEffectId::freeze};
                         }});
  // The first frost draws cell 1, finds mud and draws once more, which gives cell 0. The second
  // frost takes cell 2 straight away.
  GameControl::rand.Script({1, 0, 2});
  Upkeep::ActivatePlaneEffects(battle.game);
  Upkeep::ActivatePlaneEffects(battle.game);
  for (int x : {0, 2})
    EXPECT_EQ(std::pair(battle.At(x, 0).material, battle.At(x, 0).layers), std::pair(CellMaterialId::ice, 1));
}

TEST_F(BoardUpkeep, AStreamCarriesBlocksWithTheirLayersAndIsFedAtItsSource) {
  auto battle = BattleOn(
      {"a b:ice c"}, {.prepare = [](Job& job) {
        for (int x = 0; x < 3; ++x) {
          const CellRefill refill = x == 0 ? CellRefill::Random : CellRefill::none;
          CellFactory::SetUnderground(job.plane.At({x, 0}), CellMaterialId::water, refill, Direction::Right, 1);
        }
      }});
  Plane& plane = *battle.game.plane;
  // Plan also advances the stream's rest, so calls to it are not interchangeable: the first yields
  // nothing, the second the moves to commit, and the third rests again.
  EXPECT_TRUE(Streams::Plan(plane).empty()) << "it rests for a move";
  Streams::Commit(plane, Streams::Plan(plane));
  EXPECT_EQ(battle.Draw(), Drawing{"_ a b"});
  // The ice has travelled with b from cell 1 to cell 2, so the cell it left is plain again. The
  // tile c has run off the end, and the source has made a new one.
  EXPECT_EQ(battle.At(1, 0).type, CellType::Normal);
  EXPECT_EQ(battle.At(2, 0).material, CellMaterialId::ice);
  EXPECT_TRUE(Streams::Plan(plane).empty());
}

TEST_F(BoardUpkeep, SinksSwallowOnceAMoveAndUniqueItemsFloat) {
  auto battle = BattleOn({"c u", "b _:ice", "@ @"}, {.prepare = [](Job& job) { job.plane.isDynamic = true; }});
  battle.At(1, 0).block = Block(SPHERE);
  battle.game.boardMovesPending = true;
  battle.game.subState = SubState::LookForHoles;
  battle.StepUntil(SubState::CheckingTaskEnd);
  // On the left, b is swallowed and c lands in its place but stays, since a sink takes one block a
  // move. The unique item on the right is not swallowed at all.
  EXPECT_EQ(battle.Draw().back(), "c u");
}

TEST_F(BoardUpkeep, ANeededUniqueItemIsLostOnlyWhenNoneIsInOrAboveTheWindow) {
  for (const auto& [boardRow, roundsLeft] : {std::pair{0, 0}, {1, 11}, {4, 11}}) {
    auto battle = BattleOn({"_", "_"}, {.collect = {{SPHERE, 1}}, .screens = 2});
    battle.game.plane->uniqueItems = {{.itemId = SPHERE}};
    // Unlike At(x, y), board is indexed by row first and covers the whole plane, not just the
    // visible part. Row 0 is below the window, where the item can no longer be collected, so the
    // rounds drop to 0.
    battle.game.plane->board(boardRow, 0).block = Block(SPHERE);
    Upkeep::CheckUniqueItems(battle.game);
    EXPECT_EQ(battle.game.job->roundsLeft, roundsLeft) << "in board row " << boardRow;
  }
}

TEST_F(BoardUpkeep, BugsMoveOnAfterEveryMoveAndAreCaughtWithTheirTile) {
  auto battle = BattleOn({"a b c"}, WithBugs(ItemId::bee, 1));
  // Needing two bees keeps the task open after the first is caught.
  battle.game.activeTask->taskItems = {{ItemId::bee, 2}};
  WalkBugs(battle);
  const Coords first = battle.flow.GetBugs().List().at(0).start;
  battle.flow.GetBugs().StartMovingBugs();
  WalkBugs(battle);
  const Coords second = battle.flow.GetBugs().List().at(0).start;
  EXPECT_NE(first, second);
  CheckBattleAtRest(battle.flow);

  battle.game.RemoveFrom(second.x, second.y, false);
  battle.game.subState = SubState::Removing;
  battle.StepUntil(SubState::Matching);
  EXPECT_TRUE(battle.flow.GetBugs().List().empty());
  EXPECT_EQ(battle.game.activeTask->taskItems[0].have, 1);
  EXPECT_EQ(Count(battle.game.backpack.bugs), 1);
}

TEST_F(BoardUpkeep, BugsWithNoFreeCellStayWhereTheyAre) {
  auto battle = BattleOn({"a b #"}, WithBugs(ItemId::bee, 3));
  // Three bugs are asked for, but the rock holds none and a cell holds one, so two are placed.
  ASSERT_EQ(Count(battle.flow.GetBugs().List()), 2);
  WalkBugs(battle);
  const std::vector<MovingBug> before = battle.flow.GetBugs().List();
  // Only the second bug's cell can still be walked to.
  battle.game.plane->Put(before[0].start.x, 0, CellMaterialId::ice);
  battle.flow.GetBugs().StartMovingBugs();
  WalkBugs(battle);
  EXPECT_EQ(battle.flow.GetBugs().List(), before);
  CheckBattleAtRest(battle.flow);
}

TEST_F(BoardUpkeep, ASpiderSometimesSpinsWhereItArrives) {
  auto battle = BattleOn({"a"}, WithBugs(ItemId::spider_1, 1));
  // The draw of 1 comes first because a web, once spun with 0, would stay on the cell and spoil
  // the other check.
  for (const auto& [draw, material] : {std::pair{1, CellMaterialId::none}, {0, CellMaterialId::spiderweb}}) {
    GameControl::rand.Script({draw});
    battle.flow.GetBugs().Arrive();
    EXPECT_EQ(battle.At(0, 0).material, material);
  }
}

TEST_F(BoardUpkeep, AGetDownItemScrollsTheBoardUnderTheBugsAndIsCollectedOnTheLastScreen) {
  BattleSetup setup = WithBugs(ItemId::bee, 1);
  setup.screens = 2;
  setup.collect = {{SPHERE, 1}};
  auto battle = BattleOn({"_ _", "_ _", "u:ice _"}, setup);
  WalkBugs(battle);
  battle.game.plane->getDownItemIds = {SPHERE};
  battle.game.subState = SubState::CheckReachedBottom;
  battle.StepUntil(SubState::Matching);
  // The board scrolls by two rows, which lifts the item from the bottom row to the top one. It is
  // not collected yet, as another screen follows.
  EXPECT_EQ(battle.Draw().front(), "u _");
  EXPECT_EQ(battle.game.activeTask->taskItems[0].have, 0);
  CheckBattleAtRest(battle.flow);

  // Now on the last screen, the same kind of item at the bottom completes the task.
  battle.At(0, 0).block = Block(SPHERE);
  battle.Settle();
  EXPECT_TRUE(battle.flow.Result().value().won);
}

}  // namespace
}  // namespace fern
