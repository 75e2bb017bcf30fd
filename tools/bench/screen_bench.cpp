// What the player feels: the length of frames, and the memory taken. All but BattleTick need a display; `xvfb-run
// bench` gives them one that draws with the processor. BENCH_SIZE=1080x1920 sets the window's size.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <numeric>
#include <thread>

#include "app/frame_pacer.h"
#include "catalogue/levels/job_factory.h"
#include "core/log.h"
#include "engine/draw_list.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "playtest/tour.h"
#include "shell/world_screens.h"
#include "still_screens.h"

namespace fern {
namespace {

const PlaytestOptions FULL_COLLECTION = FullCollection();

// Draws after each of the driver's ticks, and times each frame from the end of the one before, in milliseconds.
// A frame for which `draw` says that it had nothing to do is left out.
class FrameTimer {
 public:
  FrameTimer(Driver& game, std::function<bool()> draw) : game_(game) {
    game.afterTick = [this, draw] {
      const bool drawn = draw();
      const Time now = std::chrono::steady_clock::now();
      if (drawn) frames_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
      last_ = now;
    };
  }
  ~FrameTimer() { game_.afterTick = nullptr; }

  double Mean() const { return std::reduce(frames_.begin(), frames_.end()) / static_cast<double>(frames_.size()); }
  double Percentile(int percent) {
    if (frames_.empty()) return 0;
    std::ranges::sort(frames_);
    return frames_.at((frames_.size() - 1) * percent / 100);
  }

 private:
  using Time = std::chrono::steady_clock::time_point;

  Driver& game_;
  Time last_ = std::chrono::steady_clock::now();
  std::vector<double> frames_;
};

std::unique_ptr<Window> OpenWindow(benchmark::State& state) try {
  SetLogSink({});
  auto window = std::make_unique<Window>("Bench", FULL_COLLECTION.size);
  window->Show("");
  return window;
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
  return nullptr;
}

// The five highest of the named figures.
std::string Worst(const std::multimap<double, std::string, std::greater<>>& figures) {
  std::string text;
  for (int left = 5; const auto& [figure, name] : figures) {
    if (left-- > 0) text += fmt::format("{} {:.2f}; ", name, figure);
  }
  return text;
}

void StartBattle(JobId job) {
  mcm->CloseModal();
  StartBattleOnScreen(job, Game::MAX_JOB_LEVEL);
}

void PlayOut(Driver& game, Random& dice) {
  BattleBot bot(FlowOnScreen());
  bot.UseAbilities(dice);
  PlayOnScreenUntil(game, bot, [] { return false; });
}

// A tick and its draw list, not painted, at the 99th percentile of whichever job makes that longest. The bot's own
// thinking is counted in.
void BattleTick(benchmark::State& state) {
  SetLogSink({});
  Driver game(FULL_COLLECTION);
  game.PassTitle();
  Random dice;
  DrawList list;
  std::multimap<double, std::string, std::greater<>> jobs;
  for ([[maybe_unused]] auto _ : state) {
    for (const JobId job : JobFactory::DefinedJobs()) {
      StartBattle(job);
      FrameTimer timer(game, [&] {
        game.stage().Draw(list, game.options.size.width, game.options.size.height, true);
        return true;
      });
      PlayOut(game, dice);
      jobs.emplace(timer.Percentile(99), NameOf(job));
    }
  }
  state.counters["p99_ms"] = jobs.begin()->first;
  state.SetLabel(Worst(jobs));
}
BENCHMARK(BattleTick)->Unit(benchmark::kSecond)->Iterations(1);

void DragAbout(Driver& game) {
  constexpr Vec2 REACH{200, 500};
  for (int i = 0; i < 5; ++i) {
    game.Swipe(CANVAS_CENTRE + REACH, CANVAS_CENTRE - REACH, TICKS_PER_SECOND);
    game.Swipe(CANVAS_CENTRE - REACH, CANVAS_CENTRE + REACH, TICKS_PER_SECOND);
  }
}

void PlayFiveMoves(Driver& game) {
  BattleBot bot(FlowOnScreen());
  PlayOnScreenUntil(game, bot, [&bot] { return bot.Moves() > 5; });
}

// Frames painted as fast as the window takes them, which is at the display's rate at most.
void Frames(benchmark::State& state, void (*open)(), void (*play)(Driver&)) {
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto _ : state) {
    Driver game(FULL_COLLECTION);
    game.PassTitle();
    open();
    window->Draw(game.stage());
    FrameTimer timer(game, [&] { return window->Draw(game.stage()); });
    play(game);
    state.counters["fps"] = 1000 / timer.Mean();
    state.counters["p50_ms"] = timer.Percentile(50);
    state.counters["p99_ms"] = timer.Percentile(99);
  }
}

void OpenFight() { StartBattle(JobId::Swamp_260); }
BENCHMARK_CAPTURE(Frames, battle, OpenFight, PlayFiveMoves)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Frames, map, OpenMap, DragAbout)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Frames, path, OpenPath, DragAbout)->Unit(benchmark::kSecond)->Iterations(1);

// The longest frame on the way from the home screen to each stop of the tour: building the screen, reading its
// pictures and painting it. The stops in the middle of a battle open nothing new, and are far off.
void Opening(benchmark::State& state) {
  constexpr int LONGEST_WAY = 4 * TICKS_PER_SECOND;
  constexpr int LAUNCH_TICKS = 2;  // Some ways restart the game, which is no opening.
  const auto window = OpenWindow(state);
  const Tour tour = Tour::Whole();
  std::multimap<double, std::string, std::greater<>> stops;
  for ([[maybe_unused]] auto _ : state) {
    for (const Tour::Stop& stop : tour.stops()) {
      if (!stop.veteran || stop.name.starts_with("battle_")) continue;
      Driver game(FULL_COLLECTION);
      game.PassTitle();
      window->Draw(game.stage());
      const std::int64_t lastTick = game.stage().tick() + LONGEST_WAY;
      FrameTimer timer(game, [&] {
        const std::int64_t tick = game.stage().tick();
        return tick < lastTick && window->Draw(game.stage()) && tick > LAUNCH_TICKS;
      });
      stop.way(game);
      game.Tick(2);
      stops.emplace(timer.Percentile(100), stop.name);
    }
    state.counters["longest_ms"] = stops.begin()->first;
    state.counters["median_ms"] = std::next(stops.begin(), std::ssize(stops) / 2)->first;
    state.SetLabel(Worst(stops));
  }
}
BENCHMARK(Opening)->Unit(benchmark::kSecond)->Iterations(1);

// The processor time of the whole program so far, all its threads (the graphics driver's too), in seconds.
double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the game as its own loop does, in real time, and counts the frames painted.
int RunFor(Driver& game, Window& window, std::chrono::seconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  FramePacer pacer(std::chrono::steady_clock::now());
  int painted = 0;
  while (std::chrono::steady_clock::now() < end) {
    for (int due = pacer.TicksDue(std::chrono::steady_clock::now()); due > 0; --due) game.Tick();
    if (window.Draw(game.stage())) ++painted;
    std::this_thread::sleep_until(pacer.nextTick());
  }
  return painted;
}

// A screen that nobody touches: the share of one core that the whole program takes, and the frames that it paints
// each second, after a few seconds of settling.
void Idle(benchmark::State& state, void (*open)(Driver&)) {
  constexpr std::chrono::seconds SETTLING{4};
  constexpr std::chrono::seconds MEASURED{20};
  const auto window = OpenWindow(state);
  for ([[maybe_unused]] auto _ : state) {
    Driver game(FULL_COLLECTION);
    open(game);
    RunFor(game, *window, SETTLING);
    const double before = ProcessSeconds();
    const int painted = RunFor(game, *window, MEASURED);
    const auto seconds = static_cast<double>(MEASURED.count());
    state.counters["cpu_pct"] = 100 * (ProcessSeconds() - before) / seconds;
    state.counters["fps"] = painted / seconds;
  }
}

BENCHMARK_CAPTURE(Idle, title, StayOnTitle)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Idle, home, GoHome)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Idle, map, GoToMap)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Idle, path, GoToPath)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Idle, briefing, GoToBriefing)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Idle, battle, AwaitMove)->Unit(benchmark::kSecond)->Iterations(1);

double ResidentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Battles of different jobs, one after another, painted now and then. Run it alone: it measures the whole program.
void Memory(benchmark::State& state) {
  constexpr int BATTLES = 200;
  constexpr int TICKS_A_FRAME = 120;
  const auto window = OpenWindow(state);
  const std::vector<JobId> jobs = JobFactory::DefinedJobs();
  for ([[maybe_unused]] auto _ : state) {
    Driver game(FULL_COLLECTION);
    game.PassTitle();
    game.afterTick = [&] {
      if (game.stage().tick() % TICKS_A_FRAME == 0) window->Draw(game.stage());
    };
    Random dice;
    for (int battle = 1; battle <= BATTLES; ++battle) {
      StartBattle(dice.Pick(jobs));
      PlayOut(game, dice);
      game.Tick(TICKS_A_FRAME);
      if (battle == 1 || battle % 50 == 0) state.counters[fmt::format("MB_after_{:03}", battle)] = ResidentMegabytes();
    }
  }
}
BENCHMARK(Memory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace fern
