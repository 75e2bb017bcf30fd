#include <gmock/gmock.h>

#include <algorithm>

#include "engine/presenter.h"
#include "engine/soft_painter.h"

namespace fern {
namespace {

constexpr int SIZE = 64;

// Frame `n` of a little scene: a grey ground, a red square that creeps right and a blue one that blinks, both only at
// first, and a flat panel that moves up and down all along. Where only the panel moves, the middle row of where it
// changed is the same in every frame, which a buffer holding an older frame would match.
DrawList Frame(int n, int size = SIZE) {
  DrawList list;
  list.Begin({{0, 0}, {SIZE, SIZE}}, size, size, true);
  const Placement placement{.world = {}, .depth = {}, .clip = {{0, 0}, {SIZE, SIZE}}};
  list.Add(placement, {{0, 0}, {SIZE, SIZE}}, {90, 90, 90, 255});
  const int early = std::min(n, 10);
  list.Add(placement, Rect::Around({static_cast<float>(4 + early * 3 % 48), 20}, {8, 8}), {255, 0, 0, 255});
  if (early % 5 < 2) list.Add(placement, {{40, 40}, {50, 50}}, {0, 0, 255, 255});
  const auto lift = static_cast<float>(n % 3 * 2);
  list.Add(placement, {{8, 50 + lift}, {30, 60 + lift}}, {200, 180, 60, 255});
  list.Finish();
  return list;
}

Image Whole(const DrawList& list) { return SoftPainter().Paint(list); }

// Whatever the display does with its buffers, each frame that it shows is the whole frame, and all but the first are
// mended in parts.
TEST(Presenter, ShowsEveryFrameWholeAndMendsHoweverTheBuffersAreKept) {
  constexpr int FRAMES = 40;
  const std::pair<std::string, SoftDisplay::Setup> cases[] = {{"kept", {}},
                                                              {"two from the start", {.buffers = 2}},
                                                              {"two later", {.buffers = 2, .turnsFrom = 12}},
                                                              {"three later", {.buffers = 3, .turnsFrom = 12}}};
  for (const auto& [name, setup] : cases) {
    SoftDisplay display(setup);
    Presenter presenter(display);
    for (int n = 0; n < FRAMES; ++n) {
      const DrawList list = Frame(n);
      ASSERT_TRUE(presenter.Show(list)) << name << ", frame " << n;
      ASSERT_EQ(display.shown().pixels, Whole(list).pixels) << name << ", frame " << n;
    }
    EXPECT_EQ(presenter.counts().repaired, FRAMES - 1) << name;
  }
}

// A display that paints wrong where it is asked to mend.
class Careless : public SoftDisplay {
 public:
  Careless() : SoftDisplay({}) {}
  bool Mend(const DrawList& list, const std::vector<Rect>& areas) override {
    return SoftDisplay::Mend(list, std::vector<Rect>(areas.begin(), areas.end() - 1));
  }
};

// The comparing check finds a frame mended wrong, and then shows it whole.
TEST(Presenter, ComparingFindsAFrameMendedWrong) {
  Careless careless;
  SoftDisplay careful({});
  for (SoftDisplay* display : {static_cast<SoftDisplay*>(&careless), &careful}) {
    Presenter presenter(*display);
    presenter.Compare();
    for (int n = 0; n < 6; ++n) {
      const DrawList list = Frame(n);
      presenter.Show(list);
      EXPECT_EQ(display->shown().pixels, Whole(list).pixels) << n;
    }
    EXPECT_EQ(presenter.counts().compared, 5);
    EXPECT_EQ(presenter.counts().differing, display == &careless ? 5 : 0);
    EXPECT_EQ(presenter.counts().worstPixels > 0, display == &careless);
  }
}

// A frame like the last presents nothing, unless the desktop spoilt the window; one after the canvas was lost, or at
// another size, is painted whole.
TEST(Presenter, PaintsOnlyWhatIsNewAndWholeWhereTheCanvasIsNoMore) {
  SoftDisplay display({});
  Presenter presenter(display);
  EXPECT_TRUE(presenter.Show(Frame(0)));
  EXPECT_FALSE(presenter.Show(Frame(0)));
  EXPECT_EQ(display.presented(), 1);
  presenter.ShowAgain();
  EXPECT_TRUE(presenter.Show(Frame(0)));
  EXPECT_EQ(display.shown().pixels, Whole(Frame(0)).pixels);
  EXPECT_FALSE(presenter.Show(Frame(0)));
  EXPECT_EQ(display.presented(), 2);

  display.Lose();
  EXPECT_TRUE(presenter.Show(Frame(1)));
  EXPECT_EQ(display.shown().pixels, Whole(Frame(1)).pixels) << "painted whole over the lost canvas";
  EXPECT_TRUE(presenter.Show(Frame(2, SIZE / 2)));
  EXPECT_EQ(display.shown().pixels, Whole(Frame(2, SIZE / 2)).pixels);
  presenter.Forget();
  EXPECT_TRUE(presenter.Show(Frame(2, SIZE / 2)));
  EXPECT_TRUE(presenter.Show(Frame(3, SIZE / 2)));
  EXPECT_EQ(display.shown().pixels, Whole(Frame(3, SIZE / 2)).pixels);
  EXPECT_EQ(presenter.counts().repaired, 1) << "only the last is mended";
}

}  // namespace
}  // namespace fern
