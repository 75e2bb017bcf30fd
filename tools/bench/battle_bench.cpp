/*
 * Measures how long the AI takes to choose one move, and how long whole battles take when a bot
 * plays them. Both benchmarks first create a Bench, which starts the game with a fixed seed and
 * its own clock and files. GameControl is handed pointers to these, so the Bench stays alive for
 * the whole run.
 */
#include <benchmark/benchmark.h>

#include "bot/battle_bot.h"
#include "catalogue/levels/job_factory.h"
#include "core/log.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// A player with the usual team, whose files stay in memory.
class Bench {
 public:
  Bench() {
    SetLogSink({});
    GameControl::Start({.clock = &clock_, .zone = &zone_, .files = &files_, .seed = 1});
    GameControl::LoadGame();
    FieldTeam(UsualTeam(), UsualCreatureLevel(0));
  }

 private:
  ManualClock clock_{Utc({2025, 6, 10, 12})};
  FixedTimeZone zone_;
  MemoryFileStore files_;
};

// The levels' own fights have seven rows.
std::shared_ptr<Job> FightOn8x8() {
  auto job = JobFactory::GetJob(JobId::Forest_130, 2);
  // Copied before the plane is replaced, so that the new board keeps the level's own tiles.
  const std::vector<ItemId> tiles = job->plane.itemIds;
  job->plane = PlaneFactory::BuildEmptyPlane(8, 8, 1);
  job->plane.itemIds = tiles;
  return job;
}

void ChooseMove(benchmark::State& state) {
  const Bench bench;
  // Built before the timed loop, which goes round them so that the result does not hang on a
  // single board.
  std::vector<std::shared_ptr<Match3Sim>> boards(32);
  for (auto& board : boards) board = Match3Sim::Start(FightOn8x8());
  size_t next = 0;
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(boards[next++ % boards.size()]->m3ai.ChooseMove());
}
BENCHMARK(ChooseMove)->Unit(benchmark::kMillisecond);

// Every job in turn, from building its level to saving its result.
void WholeBattle(benchmark::State& state) {
  const Bench bench;
  const std::vector<JobId> jobs = JobFactory::DefinedJobs();
  size_t next = 0;
  for ([[maybe_unused]] auto _ : state) {
    ChooseJob(jobs[next++ % jobs.size()], 0);
    BattleFlow flow(Match3Sim::Start());
    if (!BattleBot(flow).PlayToEnd()) state.SkipWithError("A battle got stuck");
  }
  state.counters["battles"] = benchmark::Counter(static_cast<double>(next), benchmark::Counter::kIsRate);
}
// A fixed count plays the same sequence of jobs in each run, however fast the machine is.
BENCHMARK(WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(1024);

}  // namespace
}  // namespace fern
