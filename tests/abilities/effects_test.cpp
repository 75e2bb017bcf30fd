// What abilities do besides changing the tiles.

#include "abilities/ability_battle.h"

namespace fern {
namespace {

using enum AbilityTypeId;
using testing::ElementsAre;
using testing::Field;
using Effects = AbilityBattle;

constexpr int USER = Game::PLAYER1;
constexpr int COMPUTER = Game::PLAYER2;
const Drawing BOARD = {"a b c", "d e f"};

// The R carries a line rune, so the pick and the rune can both reach the b beside it. Two entries
// of weight 1 show that no tile went into the backpack twice.
TEST_F(Effects, APickedTileIsLootOnceEvenIfARuneGotThereFirst) {
  Start({"R- b c", "d e f"});
  Use(pick_2_adjacent_in_row);
  Tap({0, 1});
  EXPECT_THAT(game->backpack.items, testing::Each(Field(&InventoryMaterial::weight, 1)));
  EXPECT_EQ(game->backpack.items.size(), 2u);

  Start(BOARD);
  Use(pick);
  Tap({0, 1});
  EXPECT_THAT(game->backpack.items, ElementsAre(Field(&InventoryMaterial::itemId, ACORN)));
}

TEST_F(Effects, AStoneHitsWhenPulledOutOfWaterButNotWhenPicked) {
  // The yellow opponent on the left loses 30 to the stone pulled out of the water, and nothing to
  // the picked one.
  for (const auto& [kind, tap, mp] : {std::tuple{pick, Coords{0, 1}, 1000}, {pick_in_water, Coords{2, 1}, 970}}) {
    Start({"Y b Y~", "d e f"}, Fight());
    Use(kind);
    Tap(tap);
    // The hit lands in later steps than the pick, so the flow has to run on before the MP is read.
    battle->StepUntil(SubState::CheckKOs);
    EXPECT_EQ(Mp(COMPUTER, Team::LEFT), mp) << kind;
  }
}

TEST_F(Effects, PickHitStrikesEveryOpponentOfTheColourWithThriceTheForce) {
  Start({"a Y c", "d e f"}, Fight());
  Use(pick_hit);
  Tap({1, 1});
  battle->StepUntil(SubState::CheckKOs);
  // Three times the usual 30 makes 90, so both yellow opponents fall from 1000 to 910 while the
  // green one between them is untouched.
  EXPECT_EQ(std::tuple(Mp(COMPUTER, 0), Mp(COMPUTER, 1), Mp(COMPUTER, 2)), std::tuple(910, 1000, 910));
}

TEST_F(Effects, PaintClaimsATileOrCapturesACell) {
  Start(BOARD, {.opponents = {ColorId::Yellow}, .fight = TaskType::FightTiles});
  Use(paint);
  Tap({1, 1});
  EXPECT_EQ(battle->At(1, 1).alignment, Faction::Player);

  Start(BOARD);
  // Start built an ordinary level; these two lines turn it into one where cells are captured. The
  // mark then goes on the ground below the tile, not on its alignment as in the race above.
  game->job->type = JobType::Expand;
  game->activeTask->p1ExpandCellType = CellMaterialId::expand_1;
  // Three stars allow two cells, hence the two taps.
  Use(paint, 3);
  Tap({1, 1});
  Tap({0, 0});
  EXPECT_EQ(battle->At(0, 0).underground, CellMaterialId::expand_1);
  EXPECT_EQ(game->activeTask->player1Items, 2);
}

TEST_F(Effects, OneOfSeveralBugsHasToBePointedOut) {
  Start(BOARD, WithBugs(2));
  // A reference into the running battle, so the list read after the taps is the current one.
  const Bugs& bugs = battle->flow.GetBugs();
  Use(take_bug);
  EXPECT_EQ(view.top, "AB_TAKE_BUG_CHOOSE");
  const std::vector<Coords> window = game->plane->Window();
  Tap(*std::ranges::find_if(window, [&bugs](Coords c) { return !bugs.At(c); }));
  EXPECT_EQ(view.error, "AB_TAKE_BUG_INVALID");

  // Copied, because the bug itself is gone after the tap and its cell is still needed.
  const Coords bug = bugs.List().back().start;
  Tap(bug);
  EXPECT_EQ(bugs.List().size(), 1u);
  // A bug is recorded both in the list and on the cells it covers, and both have to be cleared.
  EXPECT_FALSE(bugs.At(bug) || game->plane->At(bug).bug);
  EXPECT_THAT(game->backpack.bugs, ElementsAre(Field(&InventoryItem::itemId, ItemId::bee)));
}

TEST_F(Effects, ATeleportedTileEarnsTheLineOfItsJourney) {
  // From, to and the line earned. The longer axis decides: 2 across and 1 up gives a horizontal
  // line, 1 across and 2 up a vertical one. Equal distances give a diagonal, whose direction
  // depends on which corners are joined. Both ends receive the rune.
  const std::tuple<Coords, Coords, RuneType> journeys[] = {{{0, 0}, {2, 1}, RuneType::LineH},
                                                           {{0, 0}, {1, 2}, RuneType::LineV},
                                                           {{2, 2}, {0, 0}, RuneType::LineDU},
                                                           {{0, 2}, {2, 0}, RuneType::LineUD}};
  for (const auto& [from, to, line] : journeys) {
    Start({"_ _ _", "_ _ _", "_ _ _"});
    Use(swap);
    Tap(from);
    Tap(to);
    EXPECT_EQ(game->plane->At(from).block.rune.ifLine, line);
    EXPECT_EQ(game->plane->At(to).block.rune.ifLine, line);
  }
}

TEST_F(Effects, SomeEmptyDrawsArePaidForAndOthersNot) {
  // There is no coloured stone for these kinds to work on. The first two charge their price and
  // count as used, while random_line_h costs nothing and stays unspent.
  for (const auto& [kind, cost] : {std::pair{transmutate, 6}, {pick_stone, 6}, {random_line_h, 0}}) {
    Start(BOARD);
    EXPECT_EQ(Use(kind)->used, cost > 0) << kind;
    EXPECT_EQ(game->p1Mana, MANA - cost) << kind;
    EXPECT_EQ(manager->InUse(), nullptr);
  }
}

TEST_F(Effects, DecreaseMpDrainsTheChosenOpponentOrTheOnlyOne) {
  Start(BOARD, Fight());
  Use(decrease_mp);
  EXPECT_EQ(view.center, "AB_DECREASE_MP_INST");
  manager->PickOpponent(Team::RIGHT);
  Proceed();
  EXPECT_EQ(std::tuple(Mp(COMPUTER, 0), Mp(COMPUTER, 2)), std::tuple(1000, 910));

  // Only the centre is filled, so no choice is asked for. Five stars drain 240 where no stars
  // drain 90.
  Start(BOARD, Fight({ColorId::none, ColorId::Yellow}));
  Use(decrease_mp, 5);
  EXPECT_EQ(Mp(COMPUTER, Team::CENTER), 760);
}

TEST_F(Effects, ParalyzeDrawsUntilItFindsAnOpponent) {
  Start(BOARD, Fight({ColorId::Yellow, ColorId::none, ColorId::Green}));
  // The 1 hits the empty centre slot, so a second value is drawn and the 2 finds the green
  // opponent on the right.
  GameControl::rand.Script({1, 2});
  Use(Paralyze);
  EXPECT_THAT(game->opponents->creatures[Team::RIGHT]->states, ElementsAre(CreatureState::Paralyzed));
}

TEST_F(Effects, WithNoOpponentLeftTheUseIsCancelled) {
  for (const Kind kind : {decrease_mp, Paralyze}) {
    Start(BOARD, Fight());
    // Cleared after Start, so the use begins as usual and finds no target only when it looks for
    // one.
    game->opponents->Clear();
    EXPECT_TRUE(Use(kind)->canceled);
    EXPECT_EQ(game->subState, SubState::Waiting);
  }
}

TEST_F(Effects, AnExtraTurnGainsOneRoundInAll) {
  Start(BOARD);
  Use(extra_turn);
  battle->Settle();
  // A use normally takes a round, so this is the net result once the move has been played out.
  EXPECT_EQ(game->job->roundsLeft, game->job->rounds + 1);
}

TEST_F(Effects, ManaRecoverHealsTheFrontUpToItsMaximum) {
  Start(BOARD);
  game->team.creatures[0]->mp = 500;
  game->team.creatures[2]->mp = 950;
  Use(mana_recover);
  // The gain is 100, so 500 becomes 600 and 950 stops at 1000.
  EXPECT_EQ(std::tuple(Mp(USER, 0), Mp(USER, 2)), std::tuple(600, 1000));
}

TEST_F(Effects, RevealPaysAtOnceAndShowsTheTokensUntilAnyTap) {
  Start(BOARD, Unbury());
  Use(reveal);
  EXPECT_TRUE(view.tokensShown);
  EXPECT_EQ(game->p1Mana, MANA - 5);

  // By now the price is paid, so Cancel only closes the view: the move goes on at Removing and
  // does not return to Waiting with a refund.
  manager->Cancel();
  Proceed();
  EXPECT_FALSE(view.tokensShown);
  EXPECT_EQ(game->subState, SubState::Removing);
}

TEST_F(Effects, AShufflePaysOnceTheTilesAreBack) {
  Start(BOARD);
  view.slow = true;
  Use(shuffle);
  // The slow view holds the flow while the tiles reappear. The price of 11 is taken only after
  // that.
  EXPECT_EQ(game->p1Mana, MANA);
  view.busy = false;
  Proceed();
  EXPECT_EQ(game->p1Mana, MANA - 11);
}

TEST_F(Effects, TrickHurtsBothSidesButHalloweenAndLeavesAPumpkinForEachKnockOut) {
  // The hit is 150 for each creature it reaches. The halloween creature is spared, the one at 150
  // falls to exactly 0 and so counts as knocked out, and the opponent at 1 falls as well. That
  // makes two pumpkins on the board.
  Start({"R R R", "R e f"}, Fight());
  game->team.creatures[0]->traits = {TraitId::halloween};
  game->team.creatures[1]->mp = 150;
  game->opponents->creatures[2]->mp = 1;
  Use(trick);

  EXPECT_EQ(std::tuple(Mp(USER, 0), Mp(USER, 1), Mp(USER, 2), Mp(COMPUTER, 0)), std::tuple(1000, 0, 850, 850));
  const auto isPumpkin = [](const Cell& cell) { return cell.block.item.id == ItemId::pumpkin; };
  EXPECT_EQ(std::ranges::count_if(game->plane->board, isPumpkin), 2);
}

}  // namespace
}  // namespace fern
