#include <gmock/gmock.h>

#include <iostream>
#include <sstream>

#include "core/log.h"
#include "engine/problems.h"
#include "engine/soft_painter.h"
#include "playtest/monkey.h"
#include "playtest/tour.h"

namespace fern {
namespace {

// Frames mended in parts must look just as if they were painted whole. These play the tour and a monkey's run,
// showing every tick's frame, on buffers that are kept, on buffers that start to take turns, and in the real window
// of the display that the environment gives, whatever way of drawing it is set to use.

// Under the sanitizers a shorter run stands for the rest.
constexpr std::int64_t MONKEY_TICKS = FERN_SANITIZE ? 600 : 5000;
constexpr std::int64_t TURNS_FROM = 30;
// Painting every frame twice is slow at full size, and what is mended wrong is as wrong at half of it.
constexpr PixelSize SIZE{270, 480};

using Show = std::function<void(Driver&)>;

void PlayTour(const Show& show) {
  const Tour tour = Tour::Whole();
  for (const Tour::Stop& stop : tour.stops()) {
    Driver game({.veteran = stop.veteran});
    game.afterTick = [&] { show(game); };
    if (stop.veteran) game.PassTitle();
    stop.way(game);
    game.Wait(0.5);
    game.afterTick = nullptr;
  }
}

void PlayMonkey(const Show& show) {
  Driver game;
  game.afterTick = [&] { show(game); };
  std::ostringstream ignored;
  RunMonkey(game, MONKEY_TICKS, ignored);
  game.afterTick = nullptr;
}

std::string Told(const Presenter::Counts& counts) {
  return std::to_string(counts.shown) + " frames shown, " + std::to_string(counts.repaired) + " of them mended, " +
         std::to_string(counts.compared) + " compared with whole ones, " + std::to_string(counts.differing) +
         " unlike them, by " + std::to_string(counts.worstPixels) + " pixels at most";
}

class Repairs : public testing::Test {
 protected:
  Repairs() {
    SetLogSink({});
    Problems::Take();
  }
  ~Repairs() override { Problems::Take(); }

  void ExpectMendedAsWhole(void (*play)(const Show&)) {
    SoftDisplay display({});
    Presenter presenter(display);
    presenter.Compare();
    play([&](Driver& game) {
      game.stage().Draw(list, SIZE.width, SIZE.height, true);
      presenter.Show(list);
    });
    std::cout << Told(presenter.counts()) << '\n';
    EXPECT_GT(presenter.counts().compared, presenter.counts().shown / 2);
    EXPECT_EQ(presenter.counts().differing, 0) << Told(presenter.counts());
  }

  DrawList list;
};

TEST_F(Repairs, EqualWholeFramesOnKeptBuffersOverTheTour) {
  if (FERN_SANITIZE) GTEST_SKIP() << "the optimised build plays it";
  ExpectMendedAsWhole(PlayTour);
}

TEST_F(Repairs, EqualWholeFramesOnKeptBuffersOverAMonkeyRun) { ExpectMendedAsWhole(PlayMonkey); }

// Once the buffers take turns every frame is painted whole, and none shows an older frame's leftovers.
TEST_F(Repairs, AreGivenUpWhenBuffersStartToTakeTurns) {
  for (const int buffers : {2, 3}) {
    SoftDisplay display({.buffers = buffers, .turnsFrom = TURNS_FROM});
    Presenter presenter(display);
    SoftPainter whole;
    std::int64_t stale = 0;
    std::int64_t repairedBeforeTurning = 0;
    PlayMonkey([&](Driver& game) {
      game.stage().Draw(list, SIZE.width, SIZE.height, true);
      if (!presenter.Show(list)) return;
      if (display.presented() == TURNS_FROM) repairedBeforeTurning = presenter.counts().repaired;
      if (display.shown().pixels != whole.Paint(list).pixels) ++stale;
    });
    std::cout << buffers << " buffers: " << Told(presenter.counts()) << ", " << stale << " stale\n";
    EXPECT_GT(repairedBeforeTurning, TURNS_FROM / 2) << buffers;
    EXPECT_LE(presenter.counts().repaired - repairedBeforeTurning, 1) << buffers;
    EXPECT_EQ(stale, 0) << buffers << " buffers: " << Told(presenter.counts());
  }
}

TEST_F(Repairs, EqualWholeFramesInTheWindow) {
  if (FERN_SANITIZE) GTEST_SKIP() << "the optimised build plays it";
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>("Repairs", SIZE);
  } catch (const std::exception& error) {
    GTEST_SKIP() << error.what();
  }
  window->Show("");
  window->CompareRepairs();
  const Show show = [&](Driver& game) {
    window->DeliverEvents(game.stage());
    window->Draw(game.stage());
  };
  PlayTour(show);
  PlayMonkey(show);
  std::cout << Told(window->counts()) << '\n';
  EXPECT_GT(window->counts().shown, 0);
  EXPECT_EQ(window->counts().differing, 0) << Told(window->counts());
}

}  // namespace
}  // namespace fern
