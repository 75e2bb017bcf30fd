#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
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
// showing every tick's frame, on a display whose buffers are kept, on one whose buffers start to take turns, and in
// the real window of the display that the environment gives, whatever way of drawing it is set to use. Each mended
// frame is painted whole as well, aside, and the two are compared.

constexpr std::int64_t MONKEY_TICKS = 600;
constexpr std::int64_t TURNS_FROM = 30;
// Painting every frame twice is slow at full size, and what is mended wrong is as wrong at half of it. The sanitizers
// look for faults of another kind, which a third will show.
constexpr PixelSize SIZE = FERN_SANITIZE ? PixelSize{180, 320} : PixelSize{270, 480};
// The tour's stops each start afresh, so the tour is played in TOUR_PARTS parts side by side, which the build sets.

using Show = std::function<void(Driver&)>;

// Every `TOUR_PARTS`th stop of the tour, from the `part`th.
void PlayTour(int part, const Show& show) {
  const Tour tour = Tour::Whole();
  for (std::size_t i = static_cast<std::size_t>(part); i < tour.stops().size(); i += TOUR_PARTS) {
    const Tour::Stop& stop = tour.stops()[i];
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

// A part of the tour, or with `part` past the tour's, the monkey.
void Play(int part, const Show& show) {
  if (part < TOUR_PARTS) return PlayTour(part, show);
  PlayMonkey(show);
}

// As ==, but quick in a test built without optimising.
bool Same(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Pixel)) == 0;
}

std::string NameOfPlay(const testing::TestParamInfo<int>& info) {
  return info.param < TOUR_PARTS ? "Tour" + std::to_string(info.param) : "MonkeyRun";
}

std::string Told(const Presenter::Counts& counts) {
  return std::to_string(counts.shown) + " frames shown, " + std::to_string(counts.repaired) + " of them mended, " +
         std::to_string(counts.compared) + " compared with whole ones, " + std::to_string(counts.differing) +
         " unlike them, by " + std::to_string(counts.worstPixels) + " pixels at most";
}

struct Quiet {
  Quiet() {
    SetLogSink({});
    Problems::Take();
  }
  ~Quiet() { Problems::Take(); }
};

// Most frames change in a small part, and are mended.
void ExpectMostMendedAndAllAsWhole(const Presenter::Counts& counts) {
  std::cout << Told(counts) << '\n';
  EXPECT_GT(counts.repaired, counts.shown / 2) << Told(counts);
  EXPECT_EQ(counts.compared, counts.repaired) << Told(counts);
  EXPECT_EQ(counts.differing, 0) << Told(counts);
}

class RepairsInMemory : public testing::TestWithParam<int> {};

// The frames are mended and compared on a display whose buffer is kept; the same frames go to displays whose buffers
// start to take turns, which must show just the same.
TEST_P(RepairsInMemory, EqualWholeFramesHoweverTheBuffersAreKept) {
  if (FERN_SANITIZE && GetParam() < TOUR_PARTS) GTEST_SKIP() << "the optimised build plays it";
  const Quiet quiet;
  SoftDisplay kept({});
  Presenter presenter(kept);
  presenter.Compare();
  struct Turning {
    SoftDisplay display;
    Presenter presenter{display};
    std::int64_t unlike = 0;
  };
  Turning turning[] = {{SoftDisplay({.buffers = 2, .turnsFrom = TURNS_FROM})},
                       {SoftDisplay({.buffers = 3, .turnsFrom = TURNS_FROM})}};
  DrawList list;
  const Rect whole{{0, 0}, {static_cast<float>(SIZE.width), static_cast<float>(SIZE.height)}};
  std::int64_t unlikeCanvas = 0;
  Play(GetParam(), [&](Driver& game) {
    game.stage().Draw(list, SIZE.width, SIZE.height, true);
    if (!presenter.Show(list)) return;
    // What the display shows is the canvas, and a frame whole where it was found mended wrong.
    if (!Same(kept.shown().pixels, kept.Read(whole))) ++unlikeCanvas;
    for (Turning& other : turning) {
      other.presenter.Show(list);
      if (!Same(other.display.shown().pixels, kept.shown().pixels)) ++other.unlike;
    }
  });
  ExpectMostMendedAndAllAsWhole(presenter.counts());
  EXPECT_EQ(unlikeCanvas, 0);
  for (const Turning& other : turning) {
    std::cout << "on buffers that take turns: " << Told(other.presenter.counts()) << ", " << other.unlike
              << " unlike those on a kept buffer\n";
    EXPECT_EQ(other.unlike, 0);
    EXPECT_EQ(other.presenter.counts().repaired, presenter.counts().repaired) << "mending goes on as ever";
  }
}

INSTANTIATE_TEST_SUITE_P(, RepairsInMemory, testing::Range(0, TOUR_PARTS + 1), NameOfPlay);

// The monkey's run twice, in memory: once at one size all along, once while the size changes every few frames and
// comes back to it. At that size the frames are the same, tick for tick: nothing drawn for another size shows.
TEST(Resizing, ShowsAtEachSizeWhatARunThatKeptItShows) {
  constexpr int FRAMES_A_SIZE = 3;
  const auto scaled = [](int tenths) { return PixelSize{SIZE.width * tenths / 10, SIZE.height * tenths / 10}; };
  const PixelSize sizes[] = {SIZE, scaled(9), SIZE, scaled(11), SIZE, scaled(6)};
  const auto sizeOf = [&](std::int64_t frame) {
    return sizes[static_cast<std::size_t>(frame / FRAMES_A_SIZE) % std::size(sizes)];
  };
  const auto isKept = [](PixelSize size) { return size.width == SIZE.width && size.height == SIZE.height; };
  const Quiet quiet;
  // Each run's frames at the size kept, shown as a display does that mends them.
  const auto play = [&](bool resizing) {
    std::vector<std::vector<Pixel>> frames;
    SoftDisplay display({});
    Presenter presenter(display);
    DrawList list;
    std::int64_t frame = 0;
    PlayMonkey([&](Driver& game) {
      const PixelSize size = resizing ? sizeOf(frame) : SIZE;
      game.stage().Draw(list, size.width, size.height, true);
      presenter.Show(list);
      if (isKept(sizeOf(frame++))) frames.push_back(display.shown().pixels);
    });
    return frames;
  };
  const std::vector<std::vector<Pixel>> kept = play(false);
  const std::vector<std::vector<Pixel>> resized = play(true);
  ASSERT_EQ(resized.size(), kept.size());
  std::int64_t unlike = 0;
  std::int64_t worstPixels = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (Same(resized[i], kept[i])) continue;
    ++unlike;
    std::int64_t pixels = 0;
    for (std::size_t p = 0; p < kept[i].size(); ++p) pixels += resized[i][p] != kept[i][p] ? 1 : 0;
    worstPixels = std::max(worstPixels, pixels);
  }
  std::cout << kept.size() << " frames compared, " << unlike << " unlike, by " << worstPixels << " pixels at most\n";
  EXPECT_GT(kept.size(), 100u);
  EXPECT_EQ(unlike, 0) << "by " << worstPixels << " pixels at most";
}

std::unique_ptr<Window> OpenWindow(PixelSize size) {
  // Waiting for the display's refresh between frames would only slow the test.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  auto window = std::make_unique<Window>("Repairs", size);
  window->Show("");
  window->CompareRepairs();
  return window;
}

// What went to the window, read back before it was shown, is the canvas, the right way up: with a renderer that has
// a canvas, every frame shown.
void ExpectTheWindowToShowTheCanvas(const Window& window) {
  const Window::Copies copies = window.copies();
  std::cout << copies.checked << " frames read back from the window, " << copies.unlike << " unlike the canvas\n";
  if (copies.checked == 0) return;
  EXPECT_EQ(copies.checked, window.counts().shown);
  EXPECT_EQ(copies.unlike, 0);
}

class RepairsInTheWindow : public testing::TestWithParam<int> {};

TEST_P(RepairsInTheWindow, EqualWholeFrames) {
  if (FERN_SANITIZE && GetParam() < TOUR_PARTS) GTEST_SKIP() << "the optimised build plays it";
  const Quiet quiet;
  std::unique_ptr<Window> window;
  try {
    window = OpenWindow(SIZE);
  } catch (const std::exception& error) {
    GTEST_SKIP() << error.what();
  }
  Play(GetParam(), [&](Driver& game) {
    window->DeliverEvents(game.stage());
    window->Draw(game.stage());
  });
  ExpectMostMendedAndAllAsWhole(window->counts());
  ExpectTheWindowToShowTheCanvas(*window);
}

INSTANTIATE_TEST_SUITE_P(, RepairsInTheWindow, testing::Range(0, TOUR_PARTS + 1), NameOfPlay);

// As a player who drags the window's corner about, and now and then makes it fill the screen: each size is painted
// whole, and mending carries on at it. The window is painted over after each frame is shown, and the first frame at a
// new size, larger or smaller, must be the whole canvas, though the driver last drew into the window at the size
// before.
TEST(Resizing, LeavesFramesAsWholeWhilePlaying) {
  constexpr PixelSize SIZES[] = {{350, 550}, {200, 350}, {500, 575}, {150, 250}, {270, 480}};
  constexpr int FRAMES_A_SIZE = 3;
  constexpr int RESIZES_A_FULL_SCREEN = 50;
  const Quiet quiet;
  std::unique_ptr<Window> window;
  try {
    window = OpenWindow(SIZE);
  } catch (const std::exception& error) {
    GTEST_SKIP() << error.what();
  }
  int frames = 0;
  int resizes = 0;
  int followed = 0;  // Resizes that the window had taken by the next frame.
  bool fullScreen = false;
  PlayMonkey([&](Driver& game) {
    window->DeliverEvents(game.stage());
    window->Draw(game.stage());
    const PixelSize asked = SIZES[resizes % std::size(SIZES)];
    if (frames % FRAMES_A_SIZE == 1 && window->size().width == asked.width && window->size().height == asked.height) {
      ++followed;
    }
    if (++frames % FRAMES_A_SIZE != 0) return;
    window->Resize(SIZES[++resizes % std::size(SIZES)]);
    if (resizes % RESIZES_A_FULL_SCREEN == 0) window->SetFullScreen(fullScreen = !fullScreen);
  });
  std::cout << resizes << " resizes, " << followed << " taken at once: " << Told(window->counts()) << "; "
            << window->copies().checked << " frames read back from the window, " << window->copies().unlike
            << " unlike the canvas\n";
  EXPECT_GT(resizes, 150);
  EXPECT_GT(followed, resizes / 2);
  EXPECT_GT(window->counts().repaired, window->counts().shown / 4) << Told(window->counts());
  EXPECT_EQ(window->counts().compared, window->counts().repaired) << Told(window->counts());
  EXPECT_EQ(window->counts().differing, 0) << Told(window->counts());
  EXPECT_EQ(window->copies().unlike, 0);
}

}  // namespace
}  // namespace fern
