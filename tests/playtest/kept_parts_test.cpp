#include <gmock/gmock.h>

#include <sstream>

#include "core/log.h"
#include "engine/problems.h"
#include "playtest/monkey.h"
#include "playtest/tour.h"

namespace fern {
namespace {

// A still scene keeps the parts that it drew. Over the tour and a monkey's run, every few ticks the frame of kept
// parts must equal one drawn afresh, whatever the screens did in between.

// Under the sanitizers a shorter run stands for the rest.
constexpr std::int64_t MONKEY_TICKS = FERN_SANITIZE ? 600 : 5000;
constexpr std::size_t TOUR_STOPS_APART = FERN_SANITIZE ? 4 : 1;
// Kept frames follow kept frames in between.
constexpr std::int64_t CHECKED_EVERY = 3;

class KeptParts : public testing::Test {
 protected:
  KeptParts() {
    SetLogSink({});
    Problems::Take();
  }
  ~KeptParts() override { Problems::Take(); }

  // Still text is drawn at one size whether or not it is in motion: a second frame in a tick leaves it as it was.
  void Check(Driver& game) {
    const PixelSize size = game.options.size;
    game.stage().Draw(kept, size.width, size.height, false);
    if (game.stage().tick() % CHECKED_EVERY != 0) return;
    game.stage().DrawAfresh(afresh, size.width, size.height, false);
    ++checked;
    if (kept.quads() != afresh.quads()) ++differing;
  }

  DrawList kept;
  DrawList afresh;
  int checked = 0;
  int differing = 0;
};

TEST_F(KeptParts, EqualFramesDrawnAfreshOverTheTour) {
  const Tour tour = Tour::Whole();
  for (std::size_t i = 0; i < tour.stops().size(); i += TOUR_STOPS_APART) {
    const Tour::Stop& stop = tour.stops()[i];
    Driver game({.veteran = stop.veteran});
    game.afterTick = [&] { Check(game); };
    if (stop.veteran) game.PassTitle();
    stop.way(game);
    game.Wait(0.5);
    game.afterTick = nullptr;
  }
  EXPECT_GT(checked, 1000 / TOUR_STOPS_APART);
  EXPECT_EQ(differing, 0) << "of " << checked;
}

TEST_F(KeptParts, EqualFramesDrawnAfreshOverAMonkeyRun) {
  Driver game;
  game.afterTick = [&] { Check(game); };
  std::ostringstream ignored;
  RunMonkey(game, MONKEY_TICKS, ignored);
  game.afterTick = nullptr;
  EXPECT_GT(checked, MONKEY_TICKS / CHECKED_EVERY / 2);
  EXPECT_EQ(differing, 0) << "of " << checked;
}

}  // namespace
}  // namespace fern
