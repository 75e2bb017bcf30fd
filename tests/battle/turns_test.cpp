/*
 * Plays whole moves through the battle flow and checks what a move costs, when a task, job or
 * fight ends and who has won. BattleOn sets up a board, a test adjusts the job or creatures, and
 * Swap plays the move until the battle needs input or is over. Subtests lean on a few shared
 * numbers: 11 rounds at the start, 1000 mp for a creature, 100 mp as the price of a move and 30
 * for a stone's hit.
 */
#include "meta/den.h"
#include "meta/jobs_log.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using Turns = FreshGame;
using enum ColorId;

// The first swap matches three red stones; the rows below keep further moves on offer.
const Drawing BOARD = {"R _ R R _",  //
                       "_ _ _ _ _",  //
                       "a _ a a _",  //
                       "_ _ _ _ _",  //
                       "b _ b b _"};

// The drawing's first row is y = 4. The swap closes the gap in that row and leaves the acorn and
// banana rows ready for later moves.
void MatchRed(TestBattle& battle) { battle.Swap({0, 4}, {1, 4}); }
void MatchAcorns(TestBattle& battle) { battle.Swap({0, 2}, {1, 2}); }
// Calling value() makes a battle that is still running throw instead of passing for a loss.
bool IsWon(const TestBattle& battle) { return battle.flow.Result().value().won; }

TEST_F(Turns, AnInvalidSwapCostsNothingAndCommandsOutOfTurnAreIgnored) {
  auto battle = BattleOn(BOARD);
  const Grid<Cell> before = battle.game.plane->board;
  battle.Swap({4, 0}, {4, 1});
  EXPECT_EQ(battle.game.plane->board, before);
  EXPECT_EQ(battle.game.job->roundsLeft, 11);
  // The board is five wide, so x = 5 lies outside it; the next swap is refused because its cells
  // are not adjacent.
  EXPECT_FALSE(battle.flow.Swap({{4, 0}, {5, 0}}));
  EXPECT_FALSE(battle.flow.Swap({{0, 0}, {2, 0}}));
  EXPECT_FALSE(battle.flow.Acknowledge());

  ASSERT_TRUE(battle.flow.StartHint());
  ASSERT_TRUE(battle.flow.Swap({{0, 0}, {1, 0}}));
  // The accepted swap has ended the hint by itself. Until it is resolved no second swap gets in,
  // and the subState stays at CheckSwap.
  EXPECT_FALSE(battle.flow.EndHint());
  EXPECT_FALSE(battle.flow.Swap({{0, 2}, {1, 2}}));
  EXPECT_EQ(battle.game.subState, SubState::CheckSwap);
}

TEST_F(Turns, TheJobNeedsItsTaskAndItsScoreWithinItsRounds) {
  // The one move left yields 3 acorns and 3 points. Asking for 4 of either loses, even when the
  // other demand is met.
  const std::tuple<int, int, bool> cases[] = {{3, 3, true}, {4, 0, false}, {3, 4, false}};
  for (const auto& [needed, minScore, won] : cases) {
    auto battle = BattleOn(BOARD, {.collect = {{ACORN, needed}}});
    battle.game.job->minScore = minScore;
    battle.game.job->roundsLeft = 1;
    MatchAcorns(battle);
    EXPECT_EQ(IsWon(battle), won) << needed << " acorns, " << minScore << " points";
  }
}

TEST_F(Turns, OnlyAWinAtTheTopDifficultySetsARecord) {
  for (int level : {1, 2}) {
    auto battle = BattleOn(BOARD, {.collect = {{ACORN, 3}}, .prepare = [level](Job& job) {
                                     job.level = level;
                                     job.rewards = {RewardMoney{100}};
                                   }});
    MatchAcorns(battle);
    EXPECT_EQ(battle.game.score.xp, level + 1);
    EXPECT_GT(battle.game.job->coins, 100);
    EXPECT_EQ(battle.game.job->record, level == 2);
    // The log is read after a restart, so the result must have outlived the running game. Level 1
    // unlocks without a record and keeps maxScore 0; level 2 stores the 3 points.
    Restart();
    const auto info = GameControl::jobsLog->Find(JobId::Forest_10);
    EXPECT_EQ(std::pair(info->maxUnlockedLevel, info->maxScore), std::pair(level, level == 2 ? 3 : 0));
  }
}

TEST_F(Turns, TheNextTaskBeginsOnceTheLastIsAcknowledged) {
  auto battle = BattleOn(BOARD, {.collect = {{ACORN, 3}}, .prepare = [](Job& job) {
                                   job.tasks.push_back(std::make_shared<TaskCollectExactly>());
                                   job.tasks[1]->taskItems = {{BANANA, 3}};
                                 }});
  MatchAcorns(battle);
  EXPECT_EQ(battle.game.subState, SubState::TaskFinished);
  battle.flow.Acknowledge();
  battle.Settle();
  // Both tasks draw on the same rounds: 11 less the first move leaves 10, and the second task does
  // not refill them.
  EXPECT_EQ(battle.game.job->roundsLeft, 10);
  battle.Swap({0, 0}, {1, 0});
  EXPECT_TRUE(IsWon(battle));
}

TEST_F(Turns, ABoardWithoutAMoveIsReshuffledAtThePriceOfOne) {
  auto battle = BattleOn({"_ _ _ _", "_ _ _ _", "u a- b:ice m"});
  battle.game.plane->itemIds = {ItemId::date, ItemId::olive, ItemId::nut};
  // Starting at CheckMoves makes the game look for a move without a swap first, so the one round
  // lost is the price of the reshuffle.
  battle.game.subState = SubState::CheckMoves;
  battle.Settle();
  ASSERT_EQ(battle.game.subState, SubState::NoMovesWarning);
  battle.flow.Acknowledge();
  battle.Settle();
  EXPECT_TRUE(battle.flow.AwaitsMove());
  // The unique item, the rune tile, the iced tile and the mushroom keep their places; the
  // reshuffle may change only plain tiles.
  EXPECT_EQ(battle.Draw().back(), "u a- b m");
  EXPECT_EQ(battle.game.job->roundsLeft, 10);
}

TEST_F(Turns, AReshuffleThatCannotHelpStillEnds) {
  auto battle = BattleOn({"a b", "c d"});
  battle.game.plane->itemIds = {ACORN};
  // A 2 by 2 board has no room for three in a row, so no draw can help. The call must give up and
  // still return its four cells.
  EXPECT_EQ(battle.game.ManageNoMoves().size(), 4);
}

TEST_F(Turns, ARoundOfAFightIsAMoveByEachSide) {
  auto battle = BattleOn({"R _ R R a _ a a b _ b b"}, {.opponents = {Red}});
  battle.Swap({0, 0}, {1, 0});
  EXPECT_TRUE(battle.flow.AwaitsMove());
  EXPECT_EQ(battle.game.job->roundsLeft, 10);
  EXPECT_EQ(battle.game.opponents->GetMP(), 1000 - 3 * 30 - 100) << "three hits, and the price of its own move";
}

TEST_F(Turns, ABlowInTheLastRoundCountsAndTheFightIsOneGame) {
  auto battle = BattleOn(BOARD, {.opponents = {Red}});
  battle.game.job->roundsLeft = 1;
  battle.game.turn = 1;
  // Three red stones at 30 each take exactly 90, so the last stone of the last round decides the
  // fight.
  battle.game.opponents->creatures[0]->mp = 90;
  MatchRed(battle);
  EXPECT_TRUE(IsWon(battle));
  const CreatureCI& creature = *battle.game.team.creatures[0];
  EXPECT_EQ(std::tuple(creature.played, creature.fights, creature.wins), std::tuple(1, 1, 1));

  battle.game.LandHit({.points = 5, .targetPlayer = 2, .targetIndex = 0});
  // The knocked-out opponent has already left its seat, so a late hit finds a null creature there.
  EXPECT_FALSE(battle.game.opponents->creatures[0]) << "a hit on an empty seat is dropped";
}

TEST_F(Turns, PoisonCanWinAFightAtTheStartOfTheComputersTurn) {
  // A yellow opponent takes no harm from red stones. The match just passes the turn, and the
  // poison of 1000 then takes its full strength.
  auto battle = BattleOn(BOARD, {.opponents = {Yellow}});
  battle.game.Poison(EffectId::poisonp2, -1000);
  MatchRed(battle);
  EXPECT_TRUE(IsWon(battle));
}

TEST_F(Turns, WhenTheRoundsRunOutTheSideWithFewerKnockOutsWins) {
  for (const int ownMp : {1000, 100}) {
    auto battle = BattleOn(BOARD, {.opponents = {Red, Yellow}});
    battle.game.job->roundsLeft = 1;
    battle.game.opponents->creatures[0]->mp = 10;
    battle.game.team.creatures[2]->mp = ownMp;
    MatchRed(battle);
    // The red opponent falls to the first stone. An own creature with 100 mp is spent by the price
    // of the move, which makes it one knock-out each, and a draw is not a win.
    EXPECT_EQ(IsWon(battle), ownMp == 1000);
  }
}

TEST_F(Turns, ARaceGoesOnAgainstBeatenOpponentsUntilTheUserLeads) {
  auto battle = BattleOn(BOARD, {.opponents = {Red}, .fight = TaskType::FightCollect});
  battle.game.activeTask->taskItems = {{ACORN, 0}};
  battle.game.opponents->creatures[0]->mp = 10;
  MatchRed(battle);
  // The only opponent is out, but neither side leads in acorns, so the battle continues with 10
  // rounds. The acorn match then gives the lead.
  EXPECT_EQ(battle.game.job->roundsLeft, 10);
  MatchAcorns(battle);
  EXPECT_TRUE(IsWon(battle));
}

TEST_F(Turns, ABackupStepsInButATeamWipedOutByTheWinningMoveLoses) {
  for (const bool backup : {true, false}) {
    auto battle = BattleOn(BOARD, {.collect = {{ACORN, 3}}, .team = {Red, Green, none, backup ? Yellow : none}});
    // The move costs exactly what the front has left, so both creatures drop out as the task is
    // met. Only the fourth seat, the left one's backup, can save the win.
    for (CreatureCI* creature : battle.game.team.Front()) creature->mp = 100;
    MatchAcorns(battle);
    EXPECT_EQ(IsWon(battle), backup);
    EXPECT_EQ(battle.game.team.HasColor(Yellow), backup);
  }
}

}  // namespace
}  // namespace fern
