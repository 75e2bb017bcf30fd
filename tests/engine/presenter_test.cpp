#include <gmock/gmock.h>

#include "engine/presenter.h"
#include "engine/soft_painter.h"

namespace fern {
namespace {

constexpr int SIZE = 64;

// Frame `n` of a little scene: a grey ground, a red square creeping right and a blue one that blinks now and then.
DrawList Frame(int n) {
  DrawList list;
  list.Begin({{0, 0}, {SIZE, SIZE}}, SIZE, SIZE, true);
  const Placement placement{.world = {}, .depth = {}, .clip = {{0, 0}, {SIZE, SIZE}}};
  list.Add(placement, {{0, 0}, {SIZE, SIZE}}, {90, 90, 90, 255});
  list.Add(placement, Rect::Around({static_cast<float>(4 + n * 3 % 48), 20}, {8, 8}), {255, 0, 0, 255});
  if (n % 5 < 2) list.Add(placement, {{40, 40}, {50, 50}}, {0, 0, 255, 255});
  list.Finish();
  return list;
}

Image Whole(const DrawList& list) { return SoftPainter().Paint(list); }

// Whatever the display does with its buffers, each frame that it shows is the whole frame. Where the buffer is kept,
// frames are mended in parts; once buffers take turns, they are painted whole.
TEST(Presenter, ShowsNoStaleAreaHoweverTheBuffersAreKept) {
  constexpr int FRAMES = 40;
  constexpr std::int64_t TURNS_FROM = 12;
  struct Case {
    std::string name;
    SoftDisplay::Setup setup;
    std::int64_t repairsAfterTurning;  // At most.
  };
  const Case cases[] = {{"kept", {}, FRAMES},
                        {"kept, saying so", {.tellsAge = true}, FRAMES},
                        {"two from the start", {.buffers = 2}, 0},
                        {"two from the start, saying so", {.buffers = 2, .tellsAge = true}, 0},
                        {"two later", {.buffers = 2, .turnsFrom = TURNS_FROM}, 1},
                        {"three later", {.buffers = 3, .turnsFrom = TURNS_FROM}, 1},
                        {"three later, saying so", {.buffers = 3, .turnsFrom = TURNS_FROM, .tellsAge = true}, 0}};
  for (const auto& [name, setup, repairsAfterTurning] : cases) {
    SoftDisplay display(setup);
    Presenter presenter(display);
    std::int64_t repairedBeforeTurning = 0;
    for (int n = 0; n < FRAMES; ++n) {
      const DrawList list = Frame(n);
      ASSERT_TRUE(presenter.Show(list)) << name << ", frame " << n;
      ASSERT_EQ(display.shown().pixels, Whole(list).pixels) << name << ", frame " << n;
      if (display.presented() == setup.turnsFrom) repairedBeforeTurning = presenter.counts().repaired;
    }
    const std::int64_t repaired = presenter.counts().repaired;
    if (setup.buffers == 1) {
      EXPECT_EQ(repaired, FRAMES - 1) << name;
    }
    if (setup.turnsFrom > 0) {
      EXPECT_EQ(repairedBeforeTurning, TURNS_FROM - 1) << name;
    }
    EXPECT_LE(repaired - repairedBeforeTurning, repairsAfterTurning) << name;
  }
}

// A display that says nothing of its buffers, and paints wrong where it is asked to mend.
class Careless : public SoftDisplay {
 public:
  Careless() : SoftDisplay({}) {}
  std::vector<Rect> asked;
  void Paint(const DrawList& list) override { SoftDisplay::Paint(list); }
  void Paint(const DrawList& list, const std::vector<Rect>& areas) override {
    asked = areas;
    SoftDisplay::Paint(list, std::vector<Rect>(areas.begin(), areas.end() - 1));
  }
};

// The comparing check finds a frame mended wrong, and then shows it whole.
TEST(Presenter, ComparingFindsAFrameMendedWrong) {
  Careless display;
  Presenter presenter(display);
  presenter.Compare();
  for (int n = 0; n < 6; ++n) {
    const DrawList list = Frame(n);
    presenter.Show(list);
    EXPECT_EQ(display.shown().pixels, Whole(list).pixels) << n;
  }
  EXPECT_EQ(presenter.counts().compared, 5);
  EXPECT_EQ(presenter.counts().differing, 5);
  EXPECT_EQ(presenter.counts().worstPixels, 10 * 10) << "the blue square's area, or the red one's";

  SoftDisplay careful({});
  Presenter checked(careful);
  checked.Compare();
  for (int n = 0; n < 6; ++n) checked.Show(Frame(n));
  EXPECT_EQ(checked.counts().compared, 5);
  EXPECT_EQ(checked.counts().differing, 0);
}

// A frame like the last presents nothing. After the desktop has had the window, it is painted whole and the buffer
// is tried again before anything is mended.
TEST(Presenter, PaintsOnlyWhatIsNewAndWholeAfterTheDesktopHadTheWindow) {
  SoftDisplay display({});
  Presenter presenter(display);
  EXPECT_TRUE(presenter.Show(Frame(0)));
  EXPECT_FALSE(presenter.Show(Frame(0)));
  EXPECT_EQ(display.presented(), 1);
  presenter.Forget();
  EXPECT_TRUE(presenter.Show(Frame(0)));
  EXPECT_TRUE(presenter.Show(Frame(1)));
  EXPECT_EQ(display.presented(), 3);
  EXPECT_EQ(presenter.counts().repaired, 1) << "the first frame after it tries the buffer, the second is mended";
}

}  // namespace
}  // namespace fern
