// The game's own work at rest, with no display: each tick, its draw list and the comparison with the last frame, as
// the window does them, timed on the processor of this thread alone. The painting is left out. Needs no display.

#include <benchmark/benchmark.h>

#include <ctime>

#include "core/log.h"
#include "engine/presenter.h"
#include "playtest/driver.h"
#include "still_screens.h"

namespace fern {
namespace {

// Takes frames and paints nothing: only what comes before the painting is timed.
class Blank : public Painter {
 public:
  void Paint(const DrawList&) override {}
  bool Mend(const DrawList&, const std::vector<Rect>&) override { return true; }
  std::vector<Pixel> Read(const Rect&) override { return {}; }
  std::vector<Pixel> ReadWhole(const DrawList&) override { return {}; }
  void Present() override {}
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Microseconds of one tick and its frame, after a few seconds of settling; and the frames that changed each second.
void Rest(benchmark::State& state, void (*open)(Driver&)) {
  constexpr int SETTLING = 4 * TICKS_PER_SECOND;
  constexpr int MEASURED = 300 * TICKS_PER_SECOND;
  SetLogSink({});
  for ([[maybe_unused]] auto _ : state) {
    Driver game(FullCollection());
    open(game);
    Blank painter;
    Presenter presenter(painter);
    DrawList list;
    const PixelSize size = game.options.size;
    const auto frame = [&] {
      game.stage().Draw(list, size.width, size.height, true);
      return presenter.Show(list);
    };
    for (int i = 0; i < SETTLING; ++i) {
      game.Tick();
      frame();
    }
    int shown = 0;
    const double before = ThreadSeconds();
    for (int i = 0; i < MEASURED; ++i) {
      game.Tick();
      shown += frame() ? 1 : 0;
    }
    state.counters["tick_us"] = 1e6 * (ThreadSeconds() - before) / MEASURED;
    state.counters["fps"] = static_cast<double>(shown) * TICKS_PER_SECOND / MEASURED;
  }
}

BENCHMARK_CAPTURE(Rest, title, StayOnTitle)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Rest, home, GoHome)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Rest, map, GoToMap)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Rest, path, GoToPath)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Rest, briefing, GoToBriefing)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Rest, battle, AwaitMove)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace fern
