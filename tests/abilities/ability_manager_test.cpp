// When an ability is on offer, when it can be used, and where the taps go.

#include "abilities/ability_battle.h"
#include "abilities/ability_type.h"
#include "core/lists.h"

namespace fern {
namespace {

using enum AbilityTypeId;
using testing::ElementsAre;
using Abilities = AbilityBattle;

const Drawing BOARD = {"a b c", "d e f"};

// Four conditions are taken away in turn: a slot in the front line, an unspent ability, an owner
// with MP left and a job that allows abilities. The backup has a usable kind and is still left
// out.
TEST_F(Abilities, OnlyUnspentAbilitiesOfTheLivingFrontAreOffered) {
  Start(BOARD, {.team = {ColorId::Red, ColorId::Green, ColorId::Blue, ColorId::Yellow}});
  const AbilityPtr left = Give(pick, 0, Team::LEFT);
  const AbilityPtr center = Give(swap, 0, Team::CENTER);
  const AbilityPtr right = Give(shuffle, 0, Team::RIGHT);
  const AbilityPtr backup = Give(pick, 0, Team::LEFT_BACKUP);
  EXPECT_THAT(manager->Offered(), ElementsAre(left, center, right));

  left->used = true;
  right->creature->mp = 0;
  EXPECT_THAT(manager->Offered(), ElementsAre(center));
  // UseAbility refuses by itself what Offered leaves out, so a caller that skips the list gains
  // nothing.
  for (const AbilityPtr& ability : {left, right, backup}) EXPECT_FALSE(manager->UseAbility(ability));

  game->job->abilitiesAllowed = false;
  EXPECT_THAT(manager->Offered(), testing::IsEmpty());
}

TEST_F(Abilities, AKindWithNothingToSetOffGetsNoButton) {
  Start(BOARD, Fight());
  for (const Kind kind : MembersOf<Kind>()) {
    const AbilityType type = AbilityTypeFactory::GetType(kind);
    // These kinds get no button either, whatever their groups say. A new kind without a button
    // belongs here unless it is in the Passive or Support group.
    const Kind idle[] = {chill, Frostbite, ClawV, extra_speed_felids, SpeciesLeader, Swirl};
    if (!type.IsIn(AbilityGroup::Passive) && !type.IsIn(AbilityGroup::Support) && !Contains(idle, kind)) continue;
    Give(kind);
    EXPECT_THAT(manager->Offered(), testing::IsEmpty()) << kind;
  }
}

TEST_F(Abilities, AKindThatTheLevelHasNoUseForGetsNoButton) {
  Start({"a~ b~:ice c:rock_crystal", "d:goo e:spiderweb f"});
  // Start fills both lists, so they can only be emptied after it. The board still holds ice, goo,
  // a web and a crystal, which shows that the offer follows the level's lists and not the tiles in
  // view.
  game->plane->materialItemIds.clear();
  game->plane->uniqueItems.clear();
  for (const Kind kind : {decrease_mp, reveal, swap_water, lower_spheres, take_bug, pick_in_goo, pick_in_mud,
                          pick_in_ice, pick_in_thorns, pick_in_web, headbutt, paint}) {
    Give(kind);
    EXPECT_THAT(manager->Offered(), testing::IsEmpty()) << kind;
  }
  // Goo named as a special item is enough to bring pick_in_goo back, with materialItemIds still
  // empty.
  game->plane->specialItemIds = {ItemId::goo};
  for (const Kind kind : {pick_in_water, pick_in_goo}) {
    const AbilityPtr ability = Give(kind);
    EXPECT_THAT(manager->Offered(), ElementsAre(ability)) << kind;
  }
}

TEST_F(Abilities, AButtonIsLitOnlyWithEnoughManaAndSomethingToWorkOn) {
  // The board offers these kinds nothing: one rune is in water and the other under ice, u has a #
  // below it, and the four corners are u, #, # and an empty cell.
  Start({"u a-~ #", "# b-:ice2 ."});
  for (const Kind kind : {activate, lower_spheres, remove_goo, remove_thorns, pick_in_corner, reveal}) {
    EXPECT_FALSE(manager->IsUsable(*Give(kind))) << kind;
  }
  const AbilityPtr ability = Give(remove_ice);
  // The price is 6, so 5 is refused and exactly 6 is enough.
  game->p1Mana = 5;
  EXPECT_FALSE(manager->UseAbility(ability));
  game->p1Mana = 6;
  EXPECT_TRUE(manager->UseAbility(ability));
}

// The battle is built anew for each state, because an accepted use moves the game on to
// AbilityClicked. A refused one must leave the state as it was.
TEST_F(Abilities, AUseStartsOnlyWhileThePlayersMoveIsAwaited) {
  for (const SubState state : MembersOf<SubState>()) {
    Start(BOARD);
    game->subState = state;
    const bool awaited = state == SubState::Waiting || state == SubState::Hinting;
    EXPECT_EQ(manager->UseAbility(Give(pick)), awaited) << state;
    EXPECT_EQ(game->subState, awaited ? SubState::AbilityClicked : state);
  }
  Start(BOARD);
  // The sub-state of a fresh battle would allow the use, so the refusal here comes from the game
  // state alone.
  game->gameState = GameState::Talk;
  EXPECT_FALSE(manager->UseAbility(Give(pick)));
}

TEST_F(Abilities, ATapOnAnythingElseCancelsAndLeavesTheMoveToBeMade) {
  // The lambdas read manager when they are called, not when the table is built. That matters
  // because Start replaces the manager in each pass of the loop below.
  const std::pair<Kind, std::function<bool()>> cancels[] = {
      {swap,
       [this] {
         // The board is three cells wide, so x 3 lies outside it.
         return manager->PickCell({3, 0});
       }},
      {swap, [this] { return manager->PickOpponent(0); }},
      {swap, [this] { return manager->Cancel(); }},
      {decrease_mp,
       [this] {
         return manager->PickCell({0, 0});
       }},
      {decrease_mp, [this] { return manager->PickOpponent(Team::RIGHT); }}};
  for (const auto& [kind, cancel] : cancels) {
    Start(BOARD, Fight({ColorId::Yellow, ColorId::Green}));
    const AbilityPtr ability = Use(kind);
    // Swap gets its first pick here, so the cancel has a half-made selection to drop. A selection
    // that survived would show in Highlighted further down.
    if (kind == swap) Tap({0, 0});
    EXPECT_TRUE(cancel());
    battle->Settle();

    EXPECT_EQ(game->subState, SubState::Waiting);
    EXPECT_EQ(game->p1Mana, MANA);
    EXPECT_EQ(game->job->roundsLeft, game->job->rounds);
    EXPECT_EQ(view.top + view.center, "");
    EXPECT_THAT(manager->Highlighted(), testing::IsEmpty());
    // A cancelled use does not spend the ability, so the same one can be pressed again.
    EXPECT_TRUE(manager->UseAbility(ability));
  }
}

TEST_F(Abilities, TapsWhileAnEffectRunsAreIgnored) {
  Start(BOARD);
  // With slow set, ShowTeleports leaves the view busy and the flow waits there until the test
  // clears busy.
  view.slow = true;
  Use(move_right);
  Tap({0, 0});
  EXPECT_EQ(Outcome(), BOARD);  // The tiles are still on their way.
  // PickCell is called directly since Tap expects the pick to be accepted.
  EXPECT_FALSE(manager->PickCell({1, 1}));
  EXPECT_FALSE(manager->PickCell({-1, 0}));
  EXPECT_FALSE(manager->UseAbility(Give(pick, 0, Team::RIGHT)));

  view.busy = false;
  Proceed();
  // The tap on (0, 0) took d, which now changes places with e on its right. The mana is down by
  // the full price of 6.
  EXPECT_EQ(Outcome(), (Drawing{"a b c", "e d f"}));
  EXPECT_EQ(game->p1Mana, MANA - 6);
  EXPECT_EQ(game->subState, SubState::Removing);
}

TEST_F(Abilities, AUseLeftMidwayDoesNotReachTheNextBattle) {
  Start(BOARD);
  Use(swap);
  Tap({0, 0});

  // The first battle ends with one of two picks made. Neither the use nor that pick may show up in
  // the new one.
  Start(BOARD);
  EXPECT_EQ(manager->InUse(), nullptr);
  EXPECT_FALSE(manager->PickCell({1, 1}));
}

// Five stars give remove_goo three picks. The number at the end of the text is what is left, so it
// falls from 3 to 1 after two taps.
TEST_F(Abilities, TheInstructionCountsThePicksLeftAndAUseTakesARound) {
  Start({"a:goo b:goo c:goo", "d e f"});
  Use(remove_goo, 5);
  EXPECT_EQ(view.top, "AB_CHOOSE_REMOVE_GOO_3");
  Tap({0, 1});
  Tap({1, 1});
  EXPECT_EQ(view.top, "AB_CHOOSE_REMOVE_GOO_1");
  // Nothing is removed until the last pick is in, so two accepted taps still leave the board as
  // drawn.
  EXPECT_EQ(Outcome(), BOARD);
  Tap({2, 1});
  EXPECT_EQ(Outcome(), (Drawing{"x x x", "d e f"}));

  battle->Settle();
  EXPECT_EQ(game->job->roundsLeft, game->job->rounds - 1);
  EXPECT_EQ(view.movesLeft, game->job->roundsLeft);
}

// Here the number at the end of the text is that of the row being asked for, so it rises from 1 to
// 2 instead of counting down.
TEST_F(Abilities, AnExchangeOfRowsAsksForEachRow) {
  for (const Kind kind : {swap_rows, swap_adjacent_rows}) {
    Start(BOARD);
    Use(kind);
    EXPECT_EQ(view.top, "AB_SWAP_ROWS_INST_1") << kind;
    Tap({0, 0});
    EXPECT_EQ(view.top, "AB_SWAP_ROWS_INST_2") << kind;
  }
}

TEST_F(Abilities, PicksAreWindowCellsOnAScrolledBoard) {
  // The level is longer than the window. The tap at (2, 1) is the top right corner of the three by
  // two cells in view, and it is accepted as a corner although the level goes on beyond it.
  Start(BOARD, {.screens = 3});
  Use(pick_in_corner);
  Tap({2, 1});
  EXPECT_EQ(Outcome(), (Drawing{"a b .", "d e f"}));
}

// Swap costs 11 with no stars and 9 with five. A table that stops short of five stars would show
// here.
TEST_F(Abilities, FiveStarsHaveAValueInEveryTable) {
  EXPECT_EQ(Ability(swap, 5).nPicks, 2);
  EXPECT_EQ(Ability(swap, 5).GetNeededMana(), 9);
  EXPECT_EQ(Ability(Guardian_HitGround, 5).GetNeededMana(), 4);
  EXPECT_EQ(Ability(Swirl, 5).nPicks, 3);
}

TEST_F(Abilities, TwoKindsWearTheirOwnersColourOnTheirIcon) {
  // The colour in the name is that of the creature which Give sets as the owner, here the red one
  // on the left. SwapDown stands for the icons with no colour in their names.
  Start(BOARD);
  EXPECT_EQ(AbilityTypeFactory::GetAbilitySprite(*Give(pick_stone)), "atlas/iconsAtlas/ab_pick_stone_red");
  EXPECT_EQ(AbilityTypeFactory::GetAbilitySprite(*Give(SwapDown)), "atlas/iconsAtlas/ab_swapdown");
}

// A first pick at the edge has one possible neighbour and needs no second tap, so these cases
// start away from it. In the second case the cell at x 2 is in water, which leaves only x 0, yet
// the player is still asked.
TEST_F(Abilities, AFirstPickAwayFromTheEdgeOfATwoTilePickNamesTheNeighboursThatMayFollow) {
  const struct {
    Kind kind;
    Drawing board;
    Coords first;
    std::vector<Coords> next;
  } cases[] = {
      {pick_2_adjacent_in_row, {"a b c d"}, {1, 0}, {{0, 0}, {2, 0}}},
      {pick_2_adjacent_in_row, {"a b c~ d"}, {1, 0}, {{0, 0}}},
      {pick_2_adjacent_in_column, {"a", "b", "c"}, {0, 1}, {{0, 0}, {0, 2}}},
  };
  for (const auto& [kind, board, first, next] : cases) {
    Start(board);
    Use(kind);
    EXPECT_THAT(manager->NextTargets(), testing::IsEmpty()) << kind;
    Tap(first);
    EXPECT_EQ(manager->NextTargets(), next) << kind;
    EXPECT_EQ(view.top, "AB_CHOOSE_1") << kind;
  }

  // A second pick that is not adjacent is dropped with an error, while the first pick and its two
  // targets stay. A tap on one of those targets then completes the use.
  Start({"a b c d"});
  Use(pick_2_adjacent_in_row);
  Tap({1, 0});
  Tap({3, 0});
  EXPECT_EQ(view.error, "AB_PICK_2_ADJACENT_ROW_NOT_ADJACENT");
  EXPECT_THAT(manager->NextTargets(), ElementsAre(Coords{0, 0}, Coords{2, 0}));
  Tap({2, 0});
  EXPECT_THAT(manager->NextTargets(), testing::IsEmpty());
  EXPECT_EQ(manager->InUse(), nullptr);
}

}  // namespace
}  // namespace fern
