/*
 * Checks creature stats and the rules that bind a team: boosts, the opponent's chill, backups,
 * knock-outs and the result of a race. TeamOf seats cards in order and wakes the team, which works
 * out the boosts the tests read from mpDelta.
 */
#include "battle/team.h"

#include "abilities/ability.h"
#include "battle/task.h"
#include "catalogue/creatures/card_factory.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using enum CardId;
using Teams = FreshGame;

Team TeamOf(std::initializer_list<CardId> cards) {
  Team team;
  int pos = 0;
  // A card of none still uses up its seat, so later cards keep their positions.
  for (CardId card : cards) team.creatures[pos++] = card == none ? nullptr : CardFactory::GetTempCreatureCI(card);
  team.WakeUp();
  return team;
}

TEST_F(Teams, LevelsAndStatsFollowExperienceAndStars) {
  const CreaturePtr hero = CardFactory::GetTempCreatureCI(s_lynx_3);
  // The tested thresholds fit 5 * n * (n - 1) for level n: 10 for level 2, 30 for level 3, 450 for
  // level 10.
  for (auto [xp, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {449, 9}, {450, 10}}) {
    hero->xp = xp;
    EXPECT_EQ(hero->GetLevel(), level) << xp;
  }
  hero->AddStar();
  EXPECT_EQ(hero->GetBaseMP(), 1200);
  hero->ApplyBonus(-9);
  // The bonus cuts 1200 by 9% to 1092, and ChangeMP stops there and at 0.
  EXPECT_EQ(hero->ChangeMP(5000), 1092);
  EXPECT_EQ(hero->GetSpeed(), 29) << "9% of 31 is cut towards zero";
  EXPECT_EQ(hero->ChangeMP(-5000), 0);
}

TEST_F(Teams, BoostsReachOnlyTheirKindAndUseTheOwnersPresentStars) {
  const Team team = TeamOf({n_fox_1, n_cat_1, n_dog_3});
  const int unranked = team.creatures[0]->mpDelta;
  team.creatures[2]->SetCategory(5);
  team.WakeUp();
  EXPECT_EQ(team.creatures[0]->mpDelta, team.creatures[2]->HasAbility(AbilityTypeId::extra_mp_canids)->number);
  EXPECT_GT(team.creatures[0]->mpDelta, unranked);
  EXPECT_EQ(team.creatures[1]->mpDelta, 0) << "a cat is no canid";
  EXPECT_EQ(team.creatures[2]->mpDelta, 0) << "nobody boosts themselves";
}

TEST_F(Teams, ChillSparesThoseUsedToTheCold) {
  const Team team = TeamOf({n_fox_1, n_bear_1, n_seal_1});
  team.ApplyOpponentAbilities(TeamOf({n_bison_1}));
  EXPECT_LT(team.creatures[0]->mpDelta, 0);
  EXPECT_EQ(team.creatures[1]->mpDelta, 0);
  EXPECT_EQ(team.creatures[2]->mpDelta, 0);
}

TEST_F(Teams, OnlyTheFlanksHaveBackupsAndAWipeOutRestsEveryoneLeft) {
  Team team = TeamOf({n_fox_1, s_lynx_3, n_cat_1, n_rabbit_1, n_canary_1});
  const CreaturePtr fox = team.creatures[Team::LEFT];
  team.ChangeForBackup(Team::LEFT);
  // The centre has no backup, so its creature leaves an empty seat. That is why three members
  // remain and why DecreaseMP below names just the left and right seats.
  team.ChangeForBackup(Team::CENTER);
  EXPECT_EQ(team.creatures[Team::LEFT]->cardId, n_rabbit_1);
  EXPECT_EQ(team.Members().size(), 3U);

  for (CreatureCI* creature : team.Front()) creature->mp = 150;
  EXPECT_EQ(team.DecreaseMP(2), (std::vector{Team::LEFT, Team::RIGHT}));
  team.UpdateKOs();
  // The canary never stepped in, but rests four hours with the beaten team. The fox had already
  // left, so its rest ends now.
  EXPECT_EQ(team.creatures[Team::RIGHT_BACKUP]->endKO, clock.Now() + Hours{4});
  EXPECT_EQ(fox->endKO, clock.Now());
}

TEST_F(Teams, ARaceIsNotWonByKnockOutAlone) {
  const Team team = TeamOf({n_fox_1});
  TaskFight race;
  race.subType = TaskType::FightTiles;
  // Without opponents the knock-out rule already names player 1, but the race is complete only
  // once the user leads in items.
  EXPECT_EQ(race.GetWinner(team), 1);
  EXPECT_FALSE(race.Completed(team));
  race.player1Items = 1;
  EXPECT_TRUE(race.Completed(team));
}

}  // namespace
}  // namespace fern
