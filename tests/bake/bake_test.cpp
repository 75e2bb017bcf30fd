/*
 * Checks the way from a drawing's text to baked image files, from the inside out: expressions,
 * silhouettes, parts and copies, the wording of mistakes, then pixels and file bookkeeping.
 * PicturesOf wraps a drawing in a small document with a palette and collects its pictures from a
 * library of its own, so no test sees another's parts. The Baking tests hand such pictures to Bake
 * and look at the folder it wrote to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "bake/canvas.h"
#include "bake/expression.h"
#include "bake/oven.h"
#include "bake/silhouette.h"

namespace fern::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::vector<Picture> PicturesOf(const std::string& drawing) {
  Library library;
  library.Add("test.svg", R"(<svg><palette ink="#000" red="#f00" blue="#00f"/>)" + drawing + "</svg>");
  return CollectPictures(library, {});
}

TEST(Expressions, FollowPrecedenceAndSeeEnclosingVariables) {
  Scope outer;
  outer.Set("n", 7);
  outer.Set("order", "none");
  // Nothing is set in this scope, so every lookup has to go on to the enclosing one.
  const Scope scope(&outer);
  // With n = 7: the remainder keeps the sign, so -7 % 4 is -3; "none" counts as false, so "not
  // order" holds; pick counts from zero and wraps, 7 % 3 = 1 giving 'b'; ramp gives (7 - 6) / (10
  // - 6) = 0.25. Angles are in degrees.
  const std::pair<const char*, const char*> cases[] = {
      {"{1 + 2 * n} {10 - 4 - 3} {-n % 4}", "15 3 -3"},
      {"{n gt 5 and not order ? 'big' : 'small'}", "big"},
      {"frame.{pad(n, 2)}.{pick(n, 'a', 'b', 'c')}", "frame.07.b"},
      {"{cos(270)} {ramp(n, 6, 10)}", "0 0.25"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute(text, scope), expected) << text;
  // In turn: a missing operand, an open brace, an unknown name, arithmetic on text, too few
  // arguments, and two values with no operator between them.
  for (const char* wrong : {"{n +}", "{n", "{missing}", "{order * 2}", "{clamp(1)}", "{n n}"}) {
    EXPECT_THROW(Substitute(wrong, scope), std::runtime_error) << wrong;
  }
}

TEST(Silhouettes, CoverWhatTheirFiguresDescribe) {
  // Arcs count by their bulge and not by their ends: the third one ends only 10 by 10 apart but
  // spans the full circle of 20. "sym" adds the mirror image about the starting x, so 5 to 15
  // becomes -5 to 15. The ellipse turned by 90 degrees reaches from -5 to 5 across, and the circle
  // beside it extends that to 25, a width of 30.
  const std::tuple<const char*, const char*, Point, Point> cases[] = {
      {"d", "m10 10 h20 v10 l-20 0 z", {20, 15}, {20, 10}},    {"d", "M0 0 A10 10 0 0 1 20 0", {10, -5}, {20, 10}},
      {"d", "M0 -10 A10 10 0 1 0 10 0", {0, 0}, {20, 20}},     {"sym", "M5 0 L15 10", {5, 5}, {20, 10}},
      {"ellipse", "0 0 10 5 90; 20 0 5 5", {10, 0}, {30, 20}},
  };
  for (const auto& [kind, figures, centre, size] : cases) {
    Silhouette silhouette;
    ASSERT_TRUE(silhouette.Add(kind, figures));
    // The errors of centre and size are added, so 0.1 is the allowance for both together.
    EXPECT_LT(std::abs(silhouette.Bounds().centre - centre) + std::abs(silhouette.Bounds().size - size), 0.1)
        << figures;
  }
}

TEST(Parts, TakeDefaultsAndFillSlotsWithTheirUsersVariables) {
  // A default such as twice is worked out from the part's own word, while slot content keeps the
  // word of the place that uses the part: hence "innerinner" next to "outer". The second label
  // passes word="x" and fills only the named slot, so the unnamed one comes out empty.
  const auto pictures = PicturesOf(R"(
      <part name="label" word="inner" twice="{word}{word}"><text>{twice}:<slot/>:<slot name="end">plain</slot></text></part>
      <each word="outer"><picture path="p" size="1 1">
        <label>{word}</label>
        <label word="x"><into slot="end">fancy</into></label>
      </picture></each>)");
  EXPECT_THAT(pictures.at(0).svg, HasSubstr("<text>innerinner:outer:plain</text><text>xx::fancy</text>"));
}

TEST(Copies, DrawOnlyTheNamedPictureWithItsOwnVariables) {
  const auto pictures = PicturesOf(R"(
      <picture path="badge" size="1 1" word="mine"><copy picture="two" from="test.svg"/><text>{word}</text></picture>
      <each word="one, two, three"><picture path="{word}" size="1 1"><text>{word}</text></picture></each>)");
  // One badge and three from the loop; the copy adds no picture of its own.
  ASSERT_EQ(pictures.size(), 4u);
  const auto& badge = std::ranges::find(pictures, "badge", &Picture::path)->svg;
  EXPECT_THAT(badge, HasSubstr("<text>two</text><text>mine</text>"));
  EXPECT_THAT(badge, testing::Not(testing::ContainsRegex(">(one|three)<")));
}

TEST(Parts, MistakesSayWhatAndWhere) {
  // The first case also checks the place, the others only the wording. A part that uses itself has
  // to be refused, as expanding it would never finish. In the last case both rounds of the loop
  // yield the same path, so one file would stand for two pictures.
  const std::pair<const char*, const char*> cases[] = {
      {"<picture path='p' size='1 1'>\n<nose/></picture>", "no part \"nose\"\n  in <nose> at test.svg:2"},
      {"<picture path='p' size='1 1'><rect fill='@mauve'/></picture>", "no colour \"@mauve\""},
      {"<part name='a'><a/></part><a/>", "uses itself"},
      {"<picture path='p' size='1 1'><copy picture='q' from='test.svg'/></picture>", "has no picture \"q\""},
      {"<part name='a'/><part name='a'/>", "already has a part"},
      {"<repeat n='2'><picture path='p' size='1 1'/></repeat>", "p is drawn in test.svg and again"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { PicturesOf(mistake.first); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

// The baked files are lossy: each channel comes within a few steps of what was drawn.
MATCHER_P(Near, argb, "") {
  constexpr int STEPS = 12;
  // Goes through blue, green, red and alpha. The casts to int matter: an unsigned difference would
  // wrap round instead of going below zero.
  for (const int shift : {0, 8, 16, 24}) {
    if (std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(argb >> shift & 0xff)) > STEPS) return false;
  }
  return true;
}

class Baking : public testing::Test {
 protected:
  ~Baking() override { fs::remove_all(folder); }

  uint32_t Pixel(const std::string& path, int x, int y) const {
    const Surface image = ReadPicture(FileOf(path, folder));
    uint32_t argb = 0;
    // Rows are found by the stride because cairo may pad them. A pixel is four bytes in the
    // machine's own order, so copying them into an integer puts alpha in the top byte.
    std::memcpy(&argb,
                cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get()) + 4 * x, 4);
    return argb;
  }

  // The process id keeps test programs that run side by side apart. Tests within one process share
  // the name, so the destructor has to clear the folder between them.
  const fs::path folder = fs::path(testing::TempDir()) / ("fern-bake-" + std::to_string(getpid()));
};

TEST_F(Baking, ShadeStaysAtTheLowerRightHoweverAShapeIsTurned) {
  for (const std::string placement : {"", "rotate='90'", "flip='0'", "scale='1 -1' rotate='180'"}) {
    // The square covers 10 to 90 both ways and looks the same after each of these turns, so only
    // the shade could give a turn away. Pixel 8 lies on the outline just outside the edge, pixel
    // 12 on the fill.
    Bake(PicturesOf("<picture path='p' size='100 100'><shape at='50 50' rect='-40 -40 80 80' fill='@red' light='0' " +
                    placement + "/></picture>"),
         folder, Others::Remove);
    EXPECT_THAT(Pixel("p", 8, 50), Near(0xff000000)) << placement;
    EXPECT_THAT(Pixel("p", 12, 50), Near(0xffff0000)) << placement;
    EXPECT_THAT(Pixel("p", 50, 12), Near(0xffff0000)) << placement;
    // Compares the whole word: for an opaque pixel this asks for a red channel below f0, darker
    // than the plain fill.
    EXPECT_LT(Pixel("p", 87, 50), 0xfff00000) << placement;
    EXPECT_LT(Pixel("p", 50, 87), 0xfff00000) << placement;
  }
}

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  const std::string plain = "<picture path='sub/plain one' size='2 2'/>";
  const auto dot = [](const std::string& fill) {
    return "<part name='dot'><rect width='2' height='2' fill='" + fill +
           "'/></part><picture path='dot' size='2 2'><dot/></picture>";
  };
  EXPECT_EQ(Bake(PicturesOf(plain + dot("@red")), folder, Others::Remove), 2u);
  EXPECT_EQ(Bake(PicturesOf(plain + dot("@red")), folder, Others::Remove), 0u);
  // Only the part's fill differs, not the text of the picture that uses it, yet that picture is
  // baked again while the plain one is left alone.
  EXPECT_EQ(Bake(PicturesOf(plain + dot("@blue")), folder, Others::Remove), 1u);
  EXPECT_THAT(Pixel("dot", 0, 0), Near(0xff0000ff));

  // The drawing is unchanged since the last bake, so it is the missing file alone that brings the
  // count to 1.
  fs::remove(FileOf("dot", folder));
  EXPECT_EQ(Bake(PicturesOf(dot("@blue")), folder, Others::Keep), 1u);
  EXPECT_TRUE(fs::exists(FileOf("sub/plain one", folder)));
  Bake(PicturesOf(dot("@blue")), folder, Others::Remove);
  EXPECT_FALSE(fs::exists(FileOf("sub/plain one", folder)));
}

}  // namespace
}  // namespace fern::bake
