/*
 * Checks the world around the battles: the order of jobs, missions and regions, the difficulty
 * offered, the search for items and tokens, and the talks shown to the player. The first tests
 * compare the factories with each other and with the jobs log. The last ones go through
 * activeInteractionId, a shared variable that holds the pending talk and must be cleared before
 * InteractionFactory::Check can choose another.
 */
#include "battle/match3_sim.h"
#include "catalogue/creatures/pack_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "catalogue/levels/job_factory.h"
#include "meta/interactions.h"
#include "meta/meta_game.h"
#include "meta/missions.h"
#include "meta/regions.h"

namespace fern {
namespace {

using World = MetaGame;
using GameControl::activeInteractionId;

TEST_F(World, EveryJobOnAPathIsBuiltInItsPlaceAndRegion) {
  const std::vector<JobId> jobs = MissionFactory::AllJobs();
  EXPECT_EQ(jobs.size(), 250u);
  for (const JobId id : jobs) {
    const std::shared_ptr<Job> job = JobFactory::GetJob(id, 0);
    // Job numbers start at 1 and the list at 0, so the first job has to be at index 0. A wrong
    // number makes at() throw or finds another id.
    EXPECT_EQ(MissionFactory::GetMission(job->missionId).jobsIds.at(job->number - 1), id);
    EXPECT_EQ(MissionFactory::GetRegionId(job->missionId), job->regionId) << id;
  }
  // The path of jobs ends with its mission. The step into the next mission is not made here.
  EXPECT_EQ(MissionFactory::JobAfter(MissionFactory::GetMission(MissionId::forest).jobsIds.back()), JobId::none);
  EXPECT_EQ(MissionFactory::JobAfter(JobId::Desert_200), JobId::none);
  EXPECT_THAT(MissionFactory::GetMission(MissionId::sea).jobsIds, IsEmpty());
  // A job without a region throws, while a mission without one, such as pole below, gives
  // RegionId::none.
  EXPECT_THROW(RegionFactory::GetRegionId(JobId::Beach_10), std::invalid_argument);
  EXPECT_THROW(RegionFactory::GetRegionId(JobId::none), std::invalid_argument);
  EXPECT_EQ(RegionFactory::GetMissionRegion(MissionId::swamp), RegionId::swamp);
  EXPECT_EQ(RegionFactory::GetMissionRegion(MissionId::pole), RegionId::none);
}

TEST_F(World, AJobIsOfferedOneDifficultyAboveTheHighestWon) {
  EXPECT_EQ(GameControl::ResetActiveJob(), nullptr);
  // The mission has to be unlocked first, as the loop uses what Find returns without a check.
  MissionFactory::UnlockMission(MissionId::arid);
  // A level of -1 means not yet won, so 0 is offered. After a win at 2 the offer stays at 2, the
  // highest.
  for (const auto& [won, offered] : std::map<int, int>{{-1, 0}, {0, 1}, {1, 2}, {2, 2}}) {
    jobsLog->Find(JobId::arid_10)->maxUnlockedLevel = won;
    GameControl::SetActiveJob(JobId::arid_10);
    EXPECT_EQ(GameControl::activeJob->level, offered);
  }
  Restart();
  EXPECT_EQ(jobsLog->lastJobId, JobId::arid_10);
  EXPECT_EQ(GameControl::activeMissionId, MissionId::arid);
}

TEST_F(World, TheFurthestWonJobCountsWhateverLiesBeforeIt) {
  jobsLog->Open(JobId::Forest_50);
  jobsLog->Open(JobId::Forest_60);
  // Opening jobs is not winning them, and with none marked as won the answer is 1.
  EXPECT_EQ(jobsLog->LastJobCompleted(MissionId::forest), 1);
  jobsLog->Find(JobId::Forest_50)->maxUnlockedLevel = 0;
  // Forest_50 is the fifth job. It counts although the jobs before it are not marked as won, and
  // Forest_60, open but not won, does not.
  EXPECT_EQ(jobsLog->LastJobCompleted(MissionId::forest), 5);
}

TEST_F(World, WhereToFindCountsOnlyOpenJobs) {
  using namespace JobsLogManager;
  jobsLog->Open(JobId::Forest_20);
  jobsLog->Open(JobId::Forest_30);
  EXPECT_EQ(GetJobsWithItemPerRegion(ItemId::apple_red).at(RegionId::forest), 2);
  EXPECT_EQ(GetJobsWithItemPerRegion(ItemId::rock_granite).at(RegionId::forest), 2);
  // A region without a match still has an entry, with 0 in it. Were it left out, at() would throw.
  EXPECT_EQ(GetJobsWithItemPerRegion(ItemId::apple_red).at(RegionId::desert), 0);

  // The family is taken from the region's own list, so the test does not depend on which one comes
  // first.
  const CreatureFamily family = SetFactory::GetPossibleTokensFromRegion(RegionId::forest).front();
  EXPECT_EQ(GetJobsWithSpeciesTokenPerRegion(family).at(RegionId::forest), 0);
  jobsLog->Open(JobId::Forest_120);
  EXPECT_EQ(GetJobsWithSpeciesTokenPerRegion(family).at(RegionId::forest), 1);
  EXPECT_EQ(GetJobsWithSpeciesTokenPerRegion(CreatureFamily::Penguins).at(RegionId::forest), 0);

  GameControl::pruebas = true;
  EXPECT_GT(GetJobsWithItemPerRegion(ItemId::apple_red).at(RegionId::forest), 2);
}

TEST_F(World, TheWelcomeLeadsToTheFirstJob) {
  const auto talk = [](InteractionId id) {
    // The text lookup is passed in. This one puts the key in angle brackets, so the test compares
    // keys and not translated words.
    return InteractionFactory::GetInteraction(id, [](const std::string& key) { return "<" + key + ">"; });
  };
  const Interaction first = talk(activeInteractionId);
  EXPECT_THAT(first.text, ElementsAre("<I_WELCOME_PREPACK>"));
  const Interaction second = talk(first.nextInteractionId);
  EXPECT_EQ(second.nextJobId, JobId::Forest_10);
  const Interaction third = talk(second.nextInteractionId);
  EXPECT_EQ(third.text.back(), "<I_WELCOME_INSTRUCTIONS.3>");
  EXPECT_EQ(third.nextInteractionId, InteractionId::none);
  // Going through all the members catches a new id that has been given no text.
  for (const InteractionId id : MembersOf<InteractionId>()) {
    EXPECT_EQ(talk(id).text.empty(), id == InteractionId::none) << id;
  }
}

// Clears the pending talk before the check, because Check leaves one that is already waiting.
// Without this, a second call would just return the answer of the first.
InteractionId Due(bool homeIsShowing) {
  activeInteractionId = InteractionId::none;
  InteractionFactory::Check(homeIsShowing);
  return activeInteractionId;
}

TEST_F(World, TheFirstPackIsSuggestedAtHomeOnceItCanBeAfforded) {
  PackFactory::Open(PackId::p_new_game);
  // The pack is suggested from 250 coins on, so 249 is the last balance that gives nothing.
  player->SetCoins(249);
  EXPECT_EQ(Due(true), InteractionId::none);
  player->SetCoins(250);
  // There are coins enough, but the suggestion waits until home is showing.
  EXPECT_EQ(Due(false), InteractionId::none);
  EXPECT_EQ(Due(true), InteractionId::BuyFirstPack);

  settings->interaction_BuyFirstPack = true;
  EXPECT_EQ(Due(true), InteractionId::none);
  // The setting is turned off again so that the wolf in the den is the only thing left to stop the
  // suggestion.
  settings->interaction_BuyFirstPack = false;
  den->AddCreature(CardId::n_wolf_1);
  EXPECT_EQ(Due(true), InteractionId::none);
}

TEST_F(World, AJobExplainsItselfUntilItHasBeenWon) {
  Match3Sim::Start(JobFactory::GetJob(JobId::Forest_20, 0));
  // Called directly and not through Due, so that the welcome is still pending.
  InteractionFactory::Check();
  EXPECT_EQ(activeInteractionId, InteractionId::Welcome_PrePack) << "a pending talk is never replaced";
  EXPECT_EQ(Due(false), InteractionId::Help_Abilities);
  // Opening the next job is enough to silence the help for Forest_20, with no level set on
  // Forest_20 itself.
  jobsLog->Open(JobId::Forest_30);
  EXPECT_EQ(Due(false), InteractionId::none);

  Match3Sim::Start(JobFactory::GetJob(JobId::Forest_60, 1));
  EXPECT_EQ(Due(false), InteractionId::none);
}

}  // namespace
}  // namespace fern
