/*
 * Opens the briefing of a job for a veteran player and checks what it offers: the difficulty, the
 * price in energy, the team with its requirements, and the ways out. Each test shows a briefing
 * through ShowBriefing, taps by node name, and then reads the game's global state, the nodes or
 * the event log. Where a choice has to last, the game is restarted and the state read again.
 */
#include "battle/job.h"
#include "battle/team.h"
#include "meta/den.h"
#include "meta/job_precondition.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "support/on_screen.h"

namespace fern {
namespace {

using namespace GameControl;
using testing::Contains;

class Briefing : public OnScreen {
 protected:
  // Tells a lit star by its picture, whose path ends in "/star". The number lit is the level plus
  // one, as levels count from 0.
  int LitStars() {
    const auto isLit = [](Node* star) { return star->Get<Sprite>()->picture->path.ends_with("/star"); };
    return static_cast<int>(std::ranges::count_if(game.Find("go_difficulty_stars")->Children(), isLit));
  }

  Driver& game = LaunchVeteran();
};

TEST_F(Briefing, OffersOneDifficultyAboveTheHighestWon) {
  // With level 1 unlocked the briefing opens at two stars. One tap reaches level 2 with three
  // stars, and there the harder button must be gone.
  jobsLog->Find(JobId::Forest_30)->maxUnlockedLevel = 1;
  ShowBriefing(game, JobId::Forest_30, 1);
  game.Tap("btn_harder");
  EXPECT_EQ(LitStars(), 3);
  EXPECT_FALSE(game.Find("btn_harder"));
  game.Tap("btn_easier");
  EXPECT_EQ(LitStars(), 2);

  // Straight on to a job never won: nothing of the last one's may stay.
  ShowBriefing(game, JobId::Cold_50);
  EXPECT_EQ(LitStars(), 1);
  EXPECT_FALSE(game.Find("btn_harder"));
  EXPECT_FALSE(game.Find("btn_easier"));
}

TEST_F(Briefing, PlayStartsTheChosenDifficultyForOneEnergy) {
  ShowBriefing(game, JobId::Forest_30);
  game.Tap("btn_harder");
  const int energy = player->energy;
  game.Tap("btn_play");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Game));
  // Levels count from 0, so one tap on harder gives level 1, which is also the ending of the
  // logged scenario name.
  EXPECT_EQ(activeJob->level, 1);
  EXPECT_EQ(player->energy, energy - 1);
  EXPECT_THAT(log, Contains("event: scenario_start scenario=Forest_30_1"));
}

TEST_F(Briefing, WithoutEnergyItAsksAndStaysUsable) {
  ShowBriefing(game, JobId::Forest_30);
  player->energy = 0;
  // Puts the next energy ten minutes ahead, so that none falls due while the test runs.
  player->nextEnergyTime = Now() + Minutes{10};
  game.Tap("btn_play");
  EXPECT_EQ(mcm->ModalId(), ScreenId::No_Energy);
  // Tapped under the open window, the slot must not react. After the window is closed the same tap
  // has to work.
  game.Tap("slot#0");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Objectives));

  mcm->CloseModal();
  game.Tap("slot#0");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Creature_Detail));
}

TEST_F(Briefing, ATeamThatMissesARequirementCannotPlay) {
  ShowBriefing(game, JobId::Forest_30);
  for (const auto& [card, met] : {std::pair{CardId::n_macaw_blue, false}, {Den::HERO, true}}) {
    activeJob->preconditions = {std::make_shared<JobPreconditionCreature>(ConditionId::Equals, card)};
    // Shows the screen anew, so that it takes in the requirement just set.
    mcm->SetActive(ScreenId::Objectives);
    EXPECT_EQ(game.Find("btn_play") != nullptr, met);
    EXPECT_EQ(game.Find("spr_check")->Get<Sprite>()->picture, iconsAtlas.Get(met ? "ic_check" : "nok"));
  }
}

TEST_F(Briefing, TheAutomaticTeamIsShownAndKept) {
  ShowBriefing(game, JobId::Forest_370);
  const Den::TeamCards before = den->teams[RegionId::forest];
  const int items = game.Find("go_items")->ChildCount();
  game.Tap("btn_team_auto");
  // The second press starts from the team the first one chose. The number of items must not grow,
  // which it would if they were added to the old ones.
  game.Tap("btn_team_auto");
  const Den::TeamCards chosen = den->teams[RegionId::forest];
  EXPECT_NE(chosen, before);
  EXPECT_THAT(log, Contains("event: btn btn=obj_auto"));
  EXPECT_EQ(team->creatures[Team::LEFT]->cardId, chosen[Team::LEFT]);
  EXPECT_EQ(game.Find("go_items")->ChildCount(), items);

  game.Restart();
  EXPECT_EQ(den->teams[RegionId::forest], chosen);
}

TEST_F(Briefing, LeadsToTheTeamEditorAndBackToThePath) {
  ShowBriefing(game, JobId::Cold_50);
  game.Tap("btn_team_change");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Team));
  EXPECT_THAT(log, Contains("event: btn btn=obj_edit_team"));
  mcm->GoBack();
  game.Tap("btn_back");
  EXPECT_TRUE(mcm->IsActive(ScreenId::Path));
}

// The fixture fails on any picture or text that is missing.
TEST_F(Briefing, ShowsEveryJobOfEveryPath) {
  for (const JobId id : MissionFactory::AllJobs()) {
    ShowBriefing(game, id);
    // Numbers count from 0, so this asks for a fifth slot.
    EXPECT_TRUE(game.Find("slot#4")) << NameOf(id);
  }
}

}  // namespace
}  // namespace fern
