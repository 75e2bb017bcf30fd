/*
 * Checks how the computer judges swaps: which are valid, which it prefers and what it expects to
 * gain. Boards are drawn so that the chosen swap can be told by its row or its yield. The order of
 * preference depends on the battle, so the same drawing is tried with and without opponents and
 * with another task.
 */
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using ComputerPlayer = FreshGame;

TEST_F(ComputerPlayer, KnowsWhichSwapsAreAllowed) {
  // The swap tried is that of the first two cells. An iced block cannot be swapped, but it can
  // complete a run where it lies, as in "a b a:ice a"; under ice2 it cannot.
  const std::pair<Drawing, bool> cases[] = {
      {{"a b a a"}, true},  {{"a b a b"}, false},    {{"a . a a"}, true},       {{"a:ice b a a"}, false},
      {{"a @ a a"}, false}, {{"a b a:ice a"}, true}, {{"a b a:ice2 a"}, false}, {{"a- b* _ _"}, true},
      {{"a s _ _"}, true},  {{"s a _ _"}, false},    {{"a b c c c"}, true},  // A match left standing makes any swap do.
  };
  for (const auto& [drawing, valid] : cases) {
    EXPECT_EQ(BattleOn(drawing).game.m3ai.ValidMove({{0, 0}, {1, 0}}), valid) << drawing[0];
  }
  auto nine = BattleOn({"_ _ _ _ a _ _ _ _", "a a a a b a a a a"});
  EXPECT_FALSE(nine.game.m3ai.ValidMove({{4, 0}, {4, 1}})) << "a group of nine scores nothing";

  auto bugged = BattleOn({"a b a a"});
  bugged.At(1, 0).bug = ItemFactory::GetItem(ItemId::bee);
  EXPECT_FALSE(bugged.game.m3ai.CanMove());
  EXPECT_FALSE(bugged.game.m3ai.ChooseMove());
}

// Each row offers one swap, of its first two cells.
const Drawing CHOICES = {"Y _ Y Y _",  //
                         "_ _ _ _ _",  //
                         "R _ R R _",  //
                         "_ _ _ _ _",  //
                         "a _ a a _"};

// Rows count from the bottom: acorns are in row 0, red in 2 and yellow in 4.
int ChosenRow(const TestBattle& battle) { return battle.game.m3ai.ChooseMove().value().move.c0.y; }

TEST_F(ComputerPlayer, PrefersManaAndThenPointsAndThenTheLowestSwap) {
  EXPECT_EQ(ChosenRow(BattleOn(CHOICES)), 2);
  // Dropping the upper b into the gap makes a run of four, which beats the three acorns although
  // these lie lower.
  EXPECT_EQ(ChosenRow(BattleOn({"_ b _ _", "b _ b b", "_ _ _ _", "a _ a a"})), 2);
  EXPECT_EQ(ChosenRow(BattleOn({"b _ b b", "_ _ _ _", "a _ a a"})), 0);
}

TEST_F(ComputerPlayer, InAFightPrefersTheRacedItemAndThenAKnockOutAndThenDamage) {
  EXPECT_EQ(ChosenRow(BattleOn(CHOICES, {.opponents = {ColorId::Yellow}})), 4);

  auto battle = BattleOn(CHOICES, {.opponents = {ColorId::Yellow, ColorId::Red}});
  // With 30 points left, the red creature can be knocked out, which outweighs the yellow swap. The
  // forecast counts no more damage than is left to take, hence the 30 below.
  battle.game.opponents->creatures[1]->mp = 30;
  EXPECT_EQ(ChosenRow(battle), 2);
  EXPECT_EQ(battle.game.m3ai.ChooseMove()->totalHps, 30);

  battle.game.activeTask->subType = TaskType::FightCollect;
  battle.game.activeTask->taskItems = {{ACORN, 0}};
  EXPECT_EQ(ChosenRow(battle), 0);
}

TEST_F(ComputerPlayer, CountsWhatTheRunesOfAMoveWouldClear) {
  // Nothing is played here: points and mana are the forecast that comes with the move.
  const auto best = [](const Drawing& drawing) { return BattleOn(drawing).game.m3ai.ChooseMove().value(); };
  EXPECT_EQ(best({"a _ a- a # u"}).points, 3 + 4);
  EXPECT_EQ(best({"R _ R* R _ R"}).mana, 3 + 4);
  EXPECT_EQ(best({"a- b| _", "_ _ _"}).points, 3 + 2);
}

}  // namespace
}  // namespace fern
