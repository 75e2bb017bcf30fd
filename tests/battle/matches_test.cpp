/*
 * Checks how matches are found, paid for and cleared. GroupSizes asks the finder alone, while the
 * other tests run CheckMatches or a full swap and then read the score, backpack, runes and tasks.
 * The active player matters: the computer's matches earn the user nothing, and tiles it removes
 * change sides.
 */
#include <gmock/gmock.h>

#include "battle/match_finder.h"
#include "core/lists.h"
#include "meta/player.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using testing::ElementsAre;
using Matches = FreshGame;

std::vector<int> GroupSizes(const Drawing& drawing) {
  // Held by value, because the battle is a temporary that is gone after this statement.
  Grid<BasicCell> board = BattleOn(drawing).game.plane->GetSimpleBoard();
  std::vector<int> sizes;
  for (const auto& group : MatchFinder::FindGroups(board, MatchFinder::IsThinlyCovered)) sizes.push_back(Count(group));
  return sizes;
}

TEST_F(Matches, RunsOfThreeJoinIntoGroups) {
  // A column and a row that share a corner count 3 + 3 - 1 = 5. With a third run the shared corner
  // is already taken, so only two cells remain for a second group. A block of two by two is no
  // group here, and neither are runs of u, m or holes.
  const std::pair<Drawing, std::vector<int>> cases[] = {
      {{"a a b", "a a b"}, {}},
      {{"_ _ a", "_ a _", "a _ _"}, {}},
      {{"a _ _", "a _ _", "a a a"}, {5}},
      {{"b b b", "a a a"}, {3, 3}},
      {{"a a a", "a _ a", "a _ a"}, {5, 2}},
      {{"a a:ice a"}, {3}},
      {{"a a:thorns2 a"}, {3}},
      {{"a a:ice2 a"}, {}},
      {{"a a:snow a"}, {}},
      {{"a a:dried_mud a"}, {}},
      {{"u u u", "m m m", ". . ."}, {}},
  };
  for (const auto& [drawing, sizes] : cases) EXPECT_EQ(GroupSizes(drawing), sizes) << testing::PrintToString(drawing);
}

TEST_F(Matches, EachFurtherMatchOfATurnIsWorthMore) {
  auto battle = BattleOn({"R a R",  //
                          "a R a"});
  battle.Swap({1, 0}, {1, 1});
  // The swap completes both rows at once. The first match scores 3 and the second twice its 3, and
  // the coins go up in the same way, 1 and then 2. Only the red row gives mana, and only the
  // acorns go into the backpack.
  EXPECT_EQ(battle.game.job->score, 3 + 2 * 3);
  EXPECT_EQ(battle.game.job->coins, 1 + 2);
  EXPECT_EQ(battle.game.p1Mana, 3);
  EXPECT_THAT(battle.game.backpack.items, ElementsAre(InventoryMaterial{ACORN, 3}));
  EXPECT_EQ(GameControl::player->matchesAny, 2);
  EXPECT_EQ(battle.game.job->roundsLeft, 10);
  EXPECT_EQ(battle.game.team.GetMP(), 3 * 900);
}

TEST_F(Matches, TheMovedBlockOfALongMatchEarnsARune) {
  auto upwards = BattleOn({"_ a _ _",  //
                           "a _ a a"});
  // The upper acorn drops into the gap and completes four, so the rune appears at the cell it
  // moved to, (1, 0).
  upwards.Swap({1, 1}, {1, 0});
  EXPECT_EQ(upwards.Draw().back(), "_ a| _ _");

  auto sideways = BattleOn({"a _", "a _", "a _", "a _"});
  sideways.game.CheckMatches();
  EXPECT_FALSE(sideways.At(0, 0).block.nextRune) << "no block of it has moved";

  auto five = BattleOn({"a _ _ _",  //
                        "a _ _ _",  //
                        "_ a a _",  //
                        "a _ _ _"});
  // Lifts the lowest acorn to the corner where a column and a row of three meet, five blocks in
  // all, and the rune appears at that corner.
  five.Swap({0, 0}, {0, 1});
  EXPECT_EQ(five.Draw()[2], "a* _ _ _");
}

TEST_F(Matches, TheComputerEarnsTheUserNothing) {
  auto battle = BattleOn({"a a a"}, {.opponents = {ColorId::Yellow}});
  battle.game.activePlayer = Game::PLAYER2;
  battle.At(0, 0).block.rune.ifLine = RuneType::LineH;
  // The match itself goes ahead and its three cells vanish; only the rewards are withheld.
  EXPECT_EQ(battle.game.CheckMatches(), 1);
  EXPECT_EQ(Count(battle.game.qToVanish), 3);
  EXPECT_EQ(battle.game.job->score + battle.game.job->coins + GameControl::player->matchesAny, 0);
  EXPECT_EQ(battle.game.backpack, Backpack{});
}

TEST_F(Matches, CapturedCellsSpreadThroughMatchesAndLines) {
  const auto expanding = [](Job& job) {
    job.tasks[0]->subType = TaskType::Expand;
    job.tasks[0]->p1ExpandCellType = CellMaterialId::expand_1;
    // Cell (0, 0), at the left end of the acorn row, is the one captured cell at the start.
    job.plane.PutExpansiveMaterial(0, 0, CellMaterialId::expand_1);
  };
  auto battle = BattleOn({"b b     b _",  //
                          "_ _     _ _",  //
                          "a a:ice a _"},
                         {.prepare = expanding});
  battle.game.CheckMatches();
  EXPECT_EQ(battle.game.activeTask->player1Items, 2) << "not the iced cell, nor the match that touches no captured one";

  battle.At(2, 1).block.rune = RuneFactory::MakeRune(RuneType::LineV);
  // Clears column 2, whose lowest cell was captured by the match before. The other two cells join
  // it, making 2 + 2 = 4.
  battle.game.RemoveLine({2, 1});
  EXPECT_EQ(battle.game.activeTask->player1Items, 4);
}

TEST_F(Matches, RemovedTilesChangeHandsInARaceForTiles) {
  auto battle = BattleOn({"a a a"}, {.opponents = {ColorId::Yellow}, .fight = TaskType::FightTiles});
  const Task& task = *battle.game.activeTask;
  battle.game.CheckMatches();
  EXPECT_EQ(std::pair(task.player1Items, task.player2Items), std::pair(3, 0));

  battle.game.activePlayer = Game::PLAYER2;
  battle.game.RemoveFrom(0, 0, false);
  // Repeated on purpose: a tile that has already changed hands must not be counted twice.
  battle.game.RemoveFrom(0, 0, false);
  EXPECT_EQ(std::pair(task.player1Items, task.player2Items), std::pair(2, 1));
  EXPECT_EQ(battle.At(0, 0).alignment, Faction::Enemy);
}

}  // namespace
}  // namespace fern
