/*
 * Checks what leaves the board, what it pays out and whom it hurts. Tests draw a small board, call
 * the Game's removal methods directly or make a swap, and then read the queues, hits, backpack,
 * score or task counters. RemoveFrom queues tiles and records hits at once, while the counting and
 * paying tested here is read after the removal step has run. Rows are drawn from the top down, but
 * y counts up from the bottom row.
 */
#include <gmock/gmock.h>

#include "abilities/ability.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/player.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Removal = FreshGame;

// Replaces whatever slot 0 held with a new Ability, so the number set here cannot leak into an
// ability object that another creature shares.
void Give(CreatureCI& creature, AbilityTypeId type, int number) {
  creature.abilities[0] = std::make_shared<Ability>(type, 0);
  creature.abilities[0]->number = number;
}

// Enters the removal step by hand, because tests that call RemoveFrom have queued tiles without a
// swap. It stops at LookForHoles, before blocks fall and refills blur the result.
void RunRemovalStep(TestBattle& battle) {
  battle.game.subState = SubState::Removing;
  battle.StepUntil(SubState::LookForHoles);
}

TEST_F(Removal, TwoLayersProtectABlockAndItsRuneUnlessTheyAreThorns) {
  auto battle = BattleOn({"a-:leaves2 b c:thorns2"});
  Give(*battle.game.team.creatures[1], AbilityTypeId::shield, 40);
  // The second call must not queue the cell again: two layers give one entry in qLayerToRemove.
  // The line rune under them stays silent, so b is not queued either.
  battle.game.RemoveFrom(0, 0, false);
  battle.game.RemoveFrom(0, 0, false);
  EXPECT_THAT(battle.game.qLayerToRemove, ElementsAre(Coords{0, 0}));
  EXPECT_THAT(battle.game.qToVanish, IsEmpty());

  battle.game.RemoveFrom(2, 0, false);
  EXPECT_THAT(battle.game.qToVanish, ElementsAre(Coords{2, 0}));
  // Thorns hurt all three seats for 50, and the shield works as a percentage: 40 off 50 leaves 30
  // for slot 1.
  EXPECT_THAT(battle.game.hits, ElementsAre(Hit{{2, 0}, 50, 1, 0}, Hit{{2, 0}, 30, 1, 1}, Hit{{2, 0}, 50, 1, 2}));
}

// Each case takes one layer off a single cell and checks what is left. The region decides what
// thorns leave behind: leaves in the forest, dried mud in arid land, thorns again in the jungle.
// Thorns drop loot from their upper layer, while leaves drop it only with their last one, and each
// layer scores one point.
TEST_F(Removal, ALayerUncoversWhatLiesBeneath) {
  using enum CellMaterialId;
  struct Case {
    std::string cell;
    RegionId region;
    CellMaterialId material;
    CellType type;
    std::vector<InventoryMaterial> loot;
  };
  const Case cases[] = {
      {"a:snow_ice2", RegionId::cold, ice, CellType::Sticky},
      {"a:dried_mud2", RegionId::arid, mud, CellType::Sticky},
      {"a:leaves2", RegionId::forest, leaves, CellType::Normal},
      {"a:thorns2", RegionId::forest, leaves, CellType::Normal, {{ItemId::thorns, 1}}},
      {"a:thorns2", RegionId::arid, dried_mud, CellType::Normal, {{ItemId::thorns, 1}}},
      {"a:thorns2", RegionId::jungle, thorns, CellType::Sticky, {{ItemId::thorns, 1}}},
      {".:rock2", RegionId::forest, rock, CellType::Unmoving},
      {"a:leaves", RegionId::forest, none, CellType::Normal, {{ItemId::leaves_forest, 1}}},
      {"a:goo", RegionId::swamp, none, CellType::Normal},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cell + " in " + NameOf(test.region));
    auto battle = BattleOn({test.cell}, {.prepare = [&](Job& job) { job.regionId = test.region; }});
    battle.game.FinishRemovingLayer({0, 0});
    EXPECT_EQ(battle.At(0, 0).material, test.material);
    EXPECT_EQ(battle.At(0, 0).type, test.type);
    EXPECT_EQ(battle.game.backpack.items, test.loot);
    EXPECT_EQ(battle.game.job->score, 1);
  }
}

TEST_F(Removal, AMatchWearsDownItsNeighbours) {
  auto battle = BattleOn({"_        _:snow _",  //
                          "_:thorns a      m",  //
                          "_        _:ice  _"},
                         {.team = {ColorId::Red}});
  // The last argument marks the removal as part of a match, which is what reaches the neighbours.
  // With y counted from below, the snow at (1, 2) loses a layer, the thorns at (0, 1) prick for 10
  // and the mushroom at (2, 1) moves on a step, but the ice at (1, 0) is left alone.
  battle.game.RemoveFrom(1, 1, true);
  EXPECT_THAT(battle.game.qLayerToRemove, ElementsAre(Coords{1, 2}));
  EXPECT_THAT(battle.game.hits, ElementsAre(Hit{{0, 1}, 10, 1, 0}));
  EXPECT_EQ(battle.At(2, 1).block.item.nStep, 1);
}

TEST_F(Removal, GooHurtsAllButSwampCreatures) {
  auto battle = BattleOn({"a:goo"}, {.team = {ColorId::Red, ColorId::Green}});
  battle.game.team.creatures[0]->regionId = RegionId::swamp;
  battle.game.RemoveFrom(0, 0, false);
  // One hit, on slot 1: the creature in slot 0 was given the swamp region above and is spared.
  EXPECT_THAT(battle.game.hits, ElementsAre(Hit{{0, 0}, 30, 1, 1}));
}

TEST_F(Removal, AStoneHitsTheLivingOpponentsOfItsColourWithTheWholeForce) {
  auto battle = BattleOn({"R"}, {.opponents = {ColorId::Red, ColorId::Blue, ColorId::Red}});
  Game& game = battle.game;
  game.opponents->creatures[2]->mp = 0;
  // Two stones go but one hit of 30 results. The ability mode deals none, the blue opponent does
  // not match, and the red one in slot 2 has no mp left.
  game.GobbleManaStone({0, 0}, ColorId::Red, VanishMode::ability);
  game.GobbleManaStone({0, 0}, ColorId::Red, VanishMode::normal);
  // The exchange empties the list, so that the second half sees only the hit made on player 2's
  // turn.
  EXPECT_THAT(std::exchange(game.hits, {}), ElementsAre(Hit{{0, 0}, 30, 2, 0}));

  game.activePlayer = Game::PLAYER2;
  Give(*game.team.creatures[0], AbilityTypeId::shield, 33);
  game.GobbleManaStone({0, 0}, ColorId::Red, VanishMode::normal);
  EXPECT_THAT(game.hits, ElementsAre(Hit{{0, 0}, 13, 1, 0}));
}

TEST_F(Removal, AnItemCountsOnlyWhereTheTaskWantsIt) {
  using enum CellMaterialId;
  // Columns are the cell, what lies under it, the material the task wants the item inside, and the
  // expected count. Ice counts both as a cover and as ground, water as ground, but mud as ground
  // does not. Under two layers of ice the acorn is not removed at all, so it counts 0.
  const std::tuple<std::string, CellMaterialId, CellMaterialId, int> cases[] = {
      {"a", none, none, 1}, {"a", none, ice, 0},     {"a:ice", none, ice, 1}, {"a", water, water, 1},
      {"a", ice, ice, 1},   {"a:ice2", ice, ice, 0}, {"a", mud, mud, 0},      {"b", none, none, 0}};
  for (const auto& [cell, underground, insideOf, counted] : cases) {
    auto battle = BattleOn({cell}, {.collect = {{ACORN, 5, insideOf}}});
    battle.At(0, 0).underground = underground;
    battle.game.RemoveFrom(0, 0, false);
    RunRemovalStep(battle);
    EXPECT_EQ(battle.game.activeTask->taskItems[0].have, counted) << cell << " over " << underground;
  }
}

TEST_F(Removal, AForbiddenItemEndsTheBattleAtItsLimit) {
  auto battle = BattleOn({"_ a _", "a _ a"}, {.prepare = [](Job& job) {
                           job.tasks[0]->forbiddenItems = {{ACORN, 3}};
                         }});
  // The swap drops the upper acorn between the two lower ones. The match removes three, which
  // reaches the limit of 3 and loses the battle.
  battle.Swap({1, 1}, {1, 0});
  ASSERT_TRUE(battle.flow.Result());
  EXPECT_FALSE(battle.flow.Result()->won);
}

TEST_F(Removal, ATokenIsFreedWithTheLastLayerOverIt) {
  auto battle =
      BattleOn({"a:mud b:mud"}, {.prepare = [](Job& job) {
                 job.plane.buriedTokens = {BuriedToken(RegionId::forest, CardFactory::RARITY_COMMON, 0, 0, 2, 2)};
                 job.tasks[0]->tokensNeeded = 1;
               }});
  // The token lies under both mud cells, so clearing the first frees nothing. The second moves it
  // from the plane into the backpack.
  battle.game.FinishRemovingLayer({0, 0});
  EXPECT_EQ(battle.game.activeTask->tokensHave, 0);
  battle.game.FinishRemovingLayer({1, 0});
  EXPECT_EQ(battle.game.activeTask->tokensHave, 1);
  EXPECT_EQ(Count(battle.game.backpack.tokens), 1);
  EXPECT_THAT(battle.game.plane->buriedTokens, IsEmpty());
}

TEST_F(Removal, ACollectedCellIsNotTakenTwiceInOneMove) {
  // Each acorn is reached twice, by the match and by the line rune in it, yet the counts must be 3
  // acorns and 1 mud. Needing 9 of each keeps the task open.
  auto battle = BattleOn({"a- a:mud a"}, {.collect = {{ACORN, 9}, {ItemId::mud, 9}}});
  battle.game.CheckMatches();
  RunRemovalStep(battle);
  EXPECT_EQ(battle.game.activeTask->taskItems[0].have, 3);
  EXPECT_EQ(battle.game.activeTask->taskItems[1].have, 1);
}

TEST_F(Removal, ARuneEarnedOnACollectedItemSurvivesTheRunesOfItsMove) {
  const Drawing drawings[] = {
      {"_ a _ _", "a- _ a a"}, {"_ a _ _", "a _ a a*"}, {"_ a- _ _", "a _ a a"}, {"a _ a a", "b a _ _", "_ b- b b"}};
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(testing::PrintToString(drawing));
    auto battle = BattleOn(drawing, {.collect = {{ACORN, 99}}});
    const bool twoMatches = drawing.size() == 3;
    if (twoMatches) {
      // The lower match's old rune goes off first, through the cell on which the upper match earns its own.
      battle.At(0, 0).block = Block(BANANA);
      battle.At(1, 0).block.rune = RuneFactory::MakeRune(RuneType::LineV);
      battle.At(1, 0).block.rune.ifLine = RuneType::LineH;
    }
    // The swap puts an acorn into the gap of a row that then holds four, and this cell earns the
    // new rune. The two-match board has its gap in the top row, y = 2, the others in the bottom
    // row.
    const Coords earner{1, twoMatches ? 2 : 0};
    battle.flow.GetGame().FinishBlockSwap({{1, 1}, earner});
    battle.StepUntil(SubState::LookForHoles);
    EXPECT_EQ(battle.At(earner.x, earner.y).block.item.id, ACORN);
    EXPECT_EQ(battle.At(earner.x, earner.y).block.rune.id, RuneId::linev);
    // The acorn on the earning cell counts although a block with the new rune stays there, hence 4
    // rather than 3.
    EXPECT_EQ(battle.game.activeTask->taskItems[0].have, 4);
  }
}

TEST_F(Removal, WhatIsAlreadyLeavingNeitherPoisonsNorIsLootedAgain) {
  auto battle = BattleOn({"a- m u b- c-"}, {.team = {ColorId::Red}});
  // A non-zero nMatch makes these two rune tiles part of a match before the line reaches them.
  // Even so, the mushroom may hit and poison just once.
  for (int x : {3, 4}) battle.At(x, 0).block.nMatch = 1;
  battle.game.RemoveLine({0, 0});
  EXPECT_THAT(battle.game.hits, ElementsAre(Hit{{1, 0}, 60, 1, 0}));
  EXPECT_THAT(battle.game.activeEffects, ElementsAre(Effect{EffectId::poison, 3, -50}));
  EXPECT_THAT(battle.game.backpack.items, testing::Contains(InventoryMaterial{SPHERE, 1}));
}

TEST_F(Removal, ChristmasCoinsArePaidWithoutWaitingForTheirFlight) {
  auto battle = BattleOn({"u"});
  Give(*battle.game.team.creatures[0], AbilityTypeId::christmas_coins, 5);
  // The player is global state, so the test compares with the coins held before instead of a fixed
  // sum.
  const int before = GameControl::player->GetCoins();
  battle.game.RemoveFrom(0, 0, false);
  RunRemovalStep(battle);
  EXPECT_EQ(GameControl::player->GetCoins(), before + 5);
}

TEST_F(Removal, AStoneIsTransmutedIntoWhatTheTaskStillLacks) {
  auto battle = BattleOn({"R R c"}, {.collect = {{ACORN, 2}, {BANANA, 2}}});
  // With 2 of 2 acorns in hand, bananas are all that is lacking, so ChangeItem turns the first
  // stone into b. The tile c is no stone, and both calls leave it as it was.
  battle.game.activeTask->taskItems[0].have = 2;
  battle.game.ChangeItem(0, 0);
  battle.game.ChangeColor(1, 0, ColorId::Blue);
  battle.game.ChangeItem(2, 0);
  battle.game.ChangeColor(2, 0, ColorId::Blue);
  EXPECT_EQ(battle.Draw(), Drawing{"b B c"});
}

}  // namespace
}  // namespace fern
