/*
 * Checks what starting a battle leaves behind: a paid energy point, a board with a move but no
 * ready match, the things a level laid down, and the side that opens. BareJob supplies an empty
 * plane for Match3Sim::Start to fill. CountCells goes through the whole board, including the rows
 * outside the window.
 */
#include <algorithm>

#include "bot/battle_bot.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/player.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using BattleStart = FreshGame;

std::shared_ptr<Job> BareJob(int rows, int cols, int screens = 1) {
  auto job = std::make_shared<Job>(JobId::Forest_10, 0);
  job->plane = PlaneFactory::BuildEmptyPlane(rows, cols, screens);
  job->tasks = {std::make_shared<TaskCollectExactly>()};
  return job;
}

int CountCells(const Plane& plane, auto test) { return static_cast<int>(std::ranges::count_if(plane.board, test)); }

TEST_F(BattleStart, CostsAnEnergyPointAndDealsABoardWithAMoveButNoMatch) {
  // The deal is random, so several seeds are tried.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    Restart(seed);
    const int energy = GameControl::player->energy;
    const auto game = Match3Sim::Start(BareJob(8, 8));
    EXPECT_EQ(GameControl::player->energy, energy - 1);
    EXPECT_EQ(GameControl::game, game);
    EXPECT_TRUE(game->m3ai.CanMove());
    EXPECT_EQ(game->CheckMatches(), 0);
    // Looks for runs and squares cell by cell, besides asking CheckMatches. Both calls take the
    // row before the column.
    for (Coords c : game->plane->Window()) EXPECT_FALSE(game->Match3(c.y, c.x) || game->Square(c.y, c.x));
  }
}

TEST_F(BattleStart, AGetDownBoardIsDealtWithoutUprightPairsAndOpensWithAScroll) {
  const auto job = BareJob(8, 8, 2);
  job->type = JobType::GetDown;
  job->plane.randomRunes = {{RuneId::mana_gain, 4}};
  const auto game = Match3Sim::Start(job);
  const Plane& plane = job->plane;
  EXPECT_EQ(game->gameState, GameState::Scroll);
  EXPECT_EQ(CountCells(plane, [](const Cell& cell) { return cell.block.rune.id == RuneId::mana_gain; }), 4);
  // Begins at row 1, since each block is compared with the one below it. It covers all rows,
  // because those outside the window scroll into play later.
  for (int row = 1; row < plane.totalRows; ++row) {
    for (int col = 0; col < plane.cols; ++col)
      EXPECT_NE(plane.board(row, col).block.item, plane.board(row - 1, col).block.item);
  }
}

TEST_F(BattleStart, ABoardThatCannotHaveAMoveKeepsWhatTheLevelLaidOnIt) {
  // Two by two leaves no room for a run of three, so no deal can offer a move. Trying for one must
  // not wipe out what was placed by hand.
  const auto job = BareJob(2, 2);
  job->plane.At({0, 0}).block = Block(ItemId::mushroom_poison);
  job->plane.At({1, 1}).block.rune = RuneFactory::MakeRune(RuneId::perkup);
  job->plane.uniqueItems = {{.itemId = SPHERE, .start = 1, .startCoords = {{UniqueItem::ANY_COLUMN, 3}}}};
  Match3Sim::Start(job);
  EXPECT_EQ(job->plane.At({0, 0}).block.item.id, ItemId::mushroom_poison);
  EXPECT_EQ(job->plane.At({1, 1}).block.rune.id, RuneId::perkup);
  // The column is left open, so the sphere is counted rather than looked up at a fixed cell.
  EXPECT_EQ(CountCells(job->plane, [](const Cell& cell) { return cell.block.item.id == SPHERE; }), 1);
}

TEST_F(BattleStart, EventsAndTheirClothesEachAddOneItem) {
  // Starts a new battle at each call, so the count reflects the clothes and the date of that
  // moment.
  const auto uniques = [] {
    const auto game = Match3Sim::Start(BareJob(8, 8));
    return CountCells(*game->plane, [](const Cell& cell) { return cell.block.item.type == ItemType::Unique; });
  };
  FieldTeam(UsualTeam(), 1);
  GameControl::den->equipment.erase(Den::HERO);
  EXPECT_EQ(uniques(), 0) << "a hero without clothes";
  GameControl::den->equipment[Den::HERO] = {EquipmentId::s_lynx_3_christmas};
  EXPECT_EQ(uniques(), 1);
  clock.Set(Utc({2025, 10, 30, 12}));
  // One item for the clothes and one for the event on this date.
  EXPECT_EQ(uniques(), 2);
  clock.Set(Utc({2025, 12, 24, 12}));
  // At Christmas the Christmas clothes and the date together still give one item, not two.
  EXPECT_EQ(uniques(), 1);
}

TEST_F(BattleStart, TheFasterSideOpensAFightAndATieGoesToTheComputer) {
  // As set up, neither side is faster and PLAYER2 opens. Setting the Speed of one creature to 1 is
  // enough to hand the opening to PLAYER1.
  auto battle = BattleOn({"_"}, {.opponents = {ColorId::Red}});
  EXPECT_EQ(battle.game.GetStartingPlayer(), Game::PLAYER2);
  battle.game.team.creatures[0]->Speed = 1;
  EXPECT_EQ(battle.game.GetStartingPlayer(), Game::PLAYER1);
}

}  // namespace
}  // namespace fern
