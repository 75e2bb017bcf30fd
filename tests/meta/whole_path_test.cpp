#include "bot/battle_bot.h"
#include "core/lists.h"
#include "meta/meta_game.h"
#include "meta/missions.h"

namespace fern {
namespace {

// Far more than the bot needs for the hardest job on the path.
constexpr int MAX_TRIES = 2000;
constexpr int STRONG = 50;

class WholePath : public MetaGame {
 protected:
  // Plays the open job at its lowest difficulty until it is won. A loss must open nothing.
  std::optional<BattleResult> Win(JobId job) {
    const size_t open = jobsLog->activeJobs.size();
    for (int tries = 0; tries < MAX_TRIES && jobsLog->activeJobs.size() == open; ++tries) {
      GameControl::SetActiveJob(job);
      BattleFlow flow(Match3Sim::Start());
      BattleBot bot(flow);
      bot.Aim();
      if (!bot.PlayToEnd()) break;
      if (flow.Result()->won) return flow.Result();
    }
    return std::nullopt;
  }
};

TEST_F(WholePath, OnePlayerWinsEveryJobInTurnAndEachMissionOpensTheNext) {
  using enum MissionId;
  // The two backups put line runes on every board.
  FieldTeam({CardId::n_elephant_1, Den::HERO, CardId::n_hippo_1, CardId::n_pig_3, CardId::n_penguin_1}, STRONG);

  std::vector<MissionId> missions = jobsLog->activeMissions;
  int won = 0;
  for (int m = 0; m < Count(missions); ++m) {
    for (const JobId job : MissionFactory::GetMission(missions[m]).jobsIds) {
      ASSERT_EQ(jobsLog->activeJobs.back()->jobId, job) << "the one before it opens this job, and no other";
      const std::optional<BattleResult> result = Win(job);
      ASSERT_TRUE(result) << job;
      missions.insert(missions.end(), result->unlockedMissions.begin(), result->unlockedMissions.end());
      ++won;
    }
    Restart();
  }

  EXPECT_EQ(won, 200);
  EXPECT_THAT(missions, ElementsAre(forest, arid, jungle, swamp, cold));
  EXPECT_EQ(jobsLog->activeMissions, missions);
  for (const auto& info : jobsLog->activeJobs) EXPECT_EQ(info->maxUnlockedLevel, 0) << info->jobId;
}

}  // namespace
}  // namespace fern
