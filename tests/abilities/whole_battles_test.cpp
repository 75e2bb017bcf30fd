/*
 * Plays each defined job once with a random team and whatever abilities the bot can use, and
 * checks that every battle ends.
 */
#include "bot/battle_bot.h"
#include "catalogue/levels/job_factory.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using WholeBattles = FreshGame;

TEST_F(WholeBattles, EndWhateverAbilitiesAreUsedAndHowever) {
  Random dice(7);
  int spent = 0;
  for (const JobId job : JobFactory::DefinedJobs()) {
    FieldRandomTeam(dice);
    ChooseJob(job, dice.Next(Game::MAX_JOB_LEVEL + 1));
    BattleFlow flow(Match3Sim::Start());
    flow.GetGame().p1Mana = Game::MAX_MANA;
    // Taken before the bot plays, so that the uses can be read from the abilities after the
    // battle.
    const std::vector<AbilityPtr> offered = flow.GetAbilities().Offered();
    BattleBot bot(flow);
    bot.UseAbilities(dice);

    EXPECT_TRUE(bot.PlayToEnd()) << job << " is stuck in " << flow.GetGame().subState;
    for (const AbilityPtr& ability : offered) spent += ability->used;
  }
  // Without this the test could pass with hardly an ability used.
  EXPECT_GT(spent, 100);
}

}  // namespace
}  // namespace fern
