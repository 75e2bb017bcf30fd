/*
 * Drives battles through BattleFlow and checks that they end, that the pace of the display does
 * not alter the outcome, that a move without end is cut off, and that hits land on time. The view
 * tells the flow whether it is busy or has something flying, and the bot moves between steps.
 * Whole battles start from a given seed, so two runs can be compared.
 */
#include <gmock/gmock.h>

#include "bot/battle_bot.h"
#include "catalogue/levels/job_factory.h"
#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

// Is busy, and has things in the air, at moments of its own choosing.
class FickleView : public BattleView {
 public:
  bool IsBusy() const override { return whim_.Next(3) == 0; }
  bool IsFlying() const override { return whim_.Next(4) > 0; }

 private:
  // A generator of its own, so that the view's answers take no draws from the game, whose next
  // draw is compared. It is mutable because the const queries advance it.
  mutable Random whim_{7};
};

class WholeBattle : public FreshGame {
 protected:
  std::shared_ptr<Match3Sim> Begin(JobId id, int level, uint64_t seed) {
    // Emptied before the restart, which would otherwise pick up what an earlier battle saved.
    files = {};
    Restart(seed);
    FieldTeam(UsualTeam(), UsualCreatureLevel(level));
    ChooseJob(id, level);
    return Match3Sim::Start();
  }
};

TEST_F(WholeBattle, EveryJobIsPlayedToItsEnd) {
  int level = 0;
  for (JobId id : JobFactory::DefinedJobs()) {
    // Runs 1, 2, 0 and round again, so a job is played at one level only.
    level = (level + 1) % 3;
    BattleFlow flow(Begin(id, level, 1));
    EXPECT_TRUE(BattleBot(flow).PlayToEnd()) << id << " stops in " << flow.GetGame().subState;
  }
}

TEST_F(WholeBattle, ComesOutTheSameHoweverSlowlyItIsShownAndHoweverManyHintsAreGiven) {
  for (JobId id : {JobId::Forest_130, JobId::Swamp_370, JobId::Jungle_240, JobId::Pole_260}) {
    const auto unseen = Begin(id, 1, 5);
    BattleFlow unseenFlow(unseen);
    ASSERT_TRUE(BattleBot(unseenFlow).PlayToEnd());
    // Serves as a fingerprint of the generator: the shown battle gets the same number only if it
    // has used up the same draws.
    const int nextDraw = GameControl::GetRandom(1'000'000);

    FickleView view;
    const auto shown = Begin(id, 1, 5);
    BattleFlow flow(shown, view);
    BattleBot bot(flow);
    // The limit turns a battle that stalls into a failed comparison instead of an endless loop.
    for (int tick = 0; tick < 100'000 && !flow.Result(); ++tick) {
      flow.Step();
      flow.StartHint();
      bot.Act();
    }
    EXPECT_EQ(shown->plane->board, unseen->plane->board) << id;
    EXPECT_EQ(shown->job->score, unseen->job->score) << id;
    EXPECT_EQ(shown->team.GetMP(), unseen->team.GetMP()) << id;
    EXPECT_EQ(GameControl::GetRandom(1'000'000), nextDraw) << id;
  }
}

using GapInTheRules = FreshGame;

TEST_F(GapInTheRules, AMoveThatGoesRoundIsEndedWithTheBoardAsItStands) {
  auto battle = BattleOn({"b a a",  //
                          "a b b"});
  // Only acorns fall in, so every fall lines up a new match and the move would never end.
  Plane& plane = *battle.game.plane;
  plane.itemIds = {ACORN};
  // Rows count upwards, so those from plane.rows on lie above the window. They fall in before
  // anything newly drawn from the pool and must be acorns too.
  for (int y = plane.rows; plane.row0 + y < plane.totalRows; ++y) {
    for (int x = 0; x < plane.cols; ++x) plane.At({x, y}).block = Block(ACORN);
  }
  const int rounds = battle.game.job->roundsLeft;
  // The swap turns the rows into a a a over b b b, which sets off the endless falling.
  EXPECT_THROW(battle.Swap({0, 0}, {0, 1}), std::runtime_error);

  EXPECT_EQ(battle.flow.MovesGoneRound(), 1);
  // Acorns and the holes that they left, as the move was cut.
  EXPECT_THAT(battle.Draw(), testing::Each(testing::MatchesRegex("[a.]( [a.])*")));
  EXPECT_TRUE(battle.flow.IsAtRest());
  // The cut move still costs its round.
  EXPECT_EQ(battle.game.job->roundsLeft, rounds - 1);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("went round")));

  // The battle goes on from there to its end, each move finding no tile to swap.
  for (int round = 1; round < rounds && !battle.flow.Result(); ++round) {
    ASSERT_TRUE(battle.flow.Acknowledge()) << battle.game.subState;
    battle.Settle();
  }
  EXPECT_TRUE(battle.flow.Result());
}

TEST_F(WholeBattle, HitsFlyWhileBlocksFallAndLandBeforeTheNextMatch) {
  // Once a hit is shown, flying stays true until the test clears it, which holds the hit in the
  // air for as long as needed.
  struct : BattleView {
    void ShowHit(const Hit&) override { flying = true; }
    bool IsFlying() const override { return flying; }
    bool flying = false;
  } view;
  auto battle = BattleOn({"R _ R R", "a _ a a"}, {.opponents = {ColorId::Red}, .view = &view});
  battle.Swap({0, 1}, {1, 1});
  EXPECT_EQ(battle.game.subState, SubState::Matching);
  // The matched row is already filled again, while the 90 points of damage wait for the hit to
  // land.
  EXPECT_EQ(battle.Draw().front(), "_ _ _ _");
  EXPECT_EQ(battle.game.opponents->GetMP(), 1000);

  view.flying = false;
  battle.flow.Step();
  EXPECT_EQ(battle.game.opponents->GetMP(), 910);
}

}  // namespace
}  // namespace fern
