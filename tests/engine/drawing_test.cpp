/*
 * Draws small scenes on a stage and checks what comes of them at three depths: the colours of a
 * screenshot, the quads of a draw list, and the work that reaches an image cache or a display. A
 * scene written as XML becomes nodes, the stage turns these into a DrawList, and the list is then
 * painted, cached or presented. Much of this concerns work that is skipped when nothing changed,
 * so several tests set a kept result beside one made from nothing and expect the two to be equal.
 */
#include <atomic>

#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/image_cache.h"
#include "engine/label.h"
#include "engine/on_stage.h"
#include "engine/presenter.h"
#include "engine/soft_painter.h"
#include "engine/sprite.h"

namespace fern {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};

// The picture is written in the constructor, before a scene can ask for it. One quarter differs
// from the rest, so a flip, a turn or a wrong crop shows in the colour of a single point.
class Drawing : public OnStage {
 protected:
  // "flag" is 64 x 64 and blue, with a red upper left quarter.
  Drawing() {
    Image flag(64, 64, BLUE);
    for (int i = 0; i < 32 * 32; ++i) flag.At(i % 32, i / 32) = RED;
    Write("flag.png", flag.ToPng());
  }

  // Takes canvas units from the centre, with y upwards, while the rows of the shot run downwards.
  // A pixel is 4 units wide, so {-16, 16} reads pixel (140, 252).
  Pixel ColorAt(Vec2 fromCentre) {
    return stage->Screenshot().At(static_cast<int>(144 + fromCentre.x / 4), static_cast<int>(256 - fromCentre.y / 4));
  }
};

TEST_F(Drawing, APictureLandsWhereItsAttributesPutIt) {
  // Points are chosen so that a wrong reading gives another colour. With slice="36" the point
  // {-184, 184} lies 16 units inside the corner, which keeps its size and stays red. With
  // "40,0,8,0" the point at x -100 lies 100 units from the left edge, past a fixed border of 40
  // that already holds all the red; plain stretching would read column 16 and give red. "contain"
  // keeps the flag 64 wide, which leaves that point black. Two tiles put the second one's red
  // quarter at x 0 to 32. The tint leaves red as it is, and half of 255 over black gives 128.
  const std::tuple<std::string, Vec2, Pixel> cases[] = {
      {"", {-16, 16}, RED},
      {"", {16, 16}, BLUE},
      {"", {40, 16}, BLACK},
      {R"(flip-x="true")", {16, 16}, RED},
      {R"(rotation="90")", {-16, -16}, RED},
      {R"(pivot="bottom" scale="2")", {-40, 100}, RED},
      {R"(w="400" h="400" slice="36")", {-184, 184}, RED},
      {R"(w="400" h="64" slice="40,0,8,0")", {-100, 16}, BLUE},
      {R"(w="400" h="64" fit="contain")", {-100, 16}, BLACK},
      {R"(w="128" h="64" fit="tile")", {16, 16}, RED},
      {R"(color="#ff00ff" alpha="0.5")", {-16, 16}, {128, 0, 0, 255}}};
  for (const auto& [attributes, point, expected] : cases) {
    Node* sprite = Show(R"(<sprite picture="flag" )" + attributes + "/>");
    EXPECT_EQ(ColorAt(point), expected) << attributes;
    // Each case needs an empty stage, or the picture before it could show through where black is
    // expected.
    sprite->Destroy();
  }
}

TEST_F(Drawing, ASheetCoversEveryLayerAndClippingCutsChildren) {
  Show(R"(<node>
            <node layer="modal" clips="true" w="100" h="100"><plate w="400" h="400" color="#f00" layer="background"/></node>
            <plate w="400" h="400" color="#00f" layer="items" order="50"/>
          </node>)");
  // The red plate asks for the background layer, yet it covers the plate in "items", because its
  // parent stands in the modal layer and takes its children along.
  EXPECT_EQ(ColorAt({0, 0}), RED);
  // The clipping node reaches 50 units from the centre, so at 100 its child is cut away although
  // the child itself reaches 200.
  EXPECT_EQ(ColorAt({100, 0}), BLUE);
}

TEST_F(Drawing, TextTakesItsTagsAndItsOutline) {
  Show(
      R"(<label font="400" color="#00f" outline="20" outline-color="#fff" text="I&lt;color=#ff0000ff>I&lt;/color>"/>)");
  const Image shot = stage->Screenshot();
  std::string run;
  for (int x = 0; x < shot.width; ++x) {
    const Pixel pixel = shot.At(x, 256);
    // Blended pixels at the edges of the letters match none of the three colours and are passed
    // over. A colour is noted only when it differs from the last one noted, so the row reads as
    // outline, blue, outline, red, outline.
    const char seen = pixel == RED ? 'r' : pixel == BLUE ? 'b' : pixel == Pixel{255, 255, 255, 255} ? 'o' : '\0';
    if (seen && !run.ends_with(seen)) run += seen;
  }
  EXPECT_EQ(run, "oboro");
}

TEST_F(Drawing, WhatIsOutOfSightIsLeftOutAndWhatIsSmallIsDrawnFromASmallerCopy) {
  Show(
      R"(<node><sprite picture="flag" x="right+40"/><sprite picture="flag"/><sprite picture="flag" scale="4"/></node>)");
  DrawList list;
  stage->Draw(list, 288, 512, false);
  // The first flag's centre is 40 units past the right edge and it reaches only 32 back, so it is
  // left out.
  ASSERT_EQ(list.quads().size(), 2u);
  // At 4 units to a pixel the flag covers 16 pixels of its 64, a quarter, which is two halvings.
  // At scale 4 it covers all 64 and needs the full picture.
  EXPECT_EQ(list.quads()[0].level, 2);
  EXPECT_EQ(list.quads()[1].level, 0);
}

TEST_F(Drawing, LargePicturesNoLongerDrawnAreLetGo) {
  struct Backdrop : ImageSource {
    Image Pixels(int) const override { return {1536, 2048}; }
  };
  const std::array<Backdrop, 6> backdrops;
  // Weak pointers let the test see when the cache drops a copy without keeping that copy alive
  // themselves.
  std::vector<std::weak_ptr<int>> copies;
  ImageCache<std::shared_ptr<int>> cache;
  for (const int shown : {0, 0, 1, 2, 3, 4, 5, 5}) {
    DrawList list;
    list.Begin(stage->visible(), 288, 512, false);
    list.Add(stage->root().Locate(), stage->visible(), {}, &backdrops[shown]);
    // The callback stands in for an upload and runs once for each picture: the repeated 0 and 5
    // must not add to the six copies.
    cache.Prepare(list, [&](const Image&) {
      auto copy = std::make_shared<int>();
      copies.push_back(copy);
      return copy;
    });
  }
  ASSERT_EQ(copies.size(), backdrops.size());
  // Picture 0 was last drawn in the second frame and has been out of sight for six frames by the
  // end, while picture 5 is still on show.
  EXPECT_TRUE(copies.front().expired());
  EXPECT_FALSE(copies.back().expired());
}

// A screen whose own pictures take much memory, as in a large window, keeps the frames of its loops: each is read
// once, however often it comes round again.
TEST_F(Drawing, ALoopBesideLargePicturesIsReadOnce) {
  // Counts how often its pixels are asked for. The atomic member rules out copying and moving, so
  // the arrays below build their elements in place.
  struct Counted : ImageSource {
    explicit Counted(int side) : side(side) {}
    Image Pixels(int) const override {
      ++reads;
      return {side, side};
    }
    int side;
    // Mutable because Pixels is const, and atomic so that reads from several threads would all be
    // counted.
    mutable std::atomic<int> reads = 0;
  };
  const std::array<Counted, 2> backdrops{Counted(2048), Counted(2048)};
  const std::array<Counted, 3> loop{Counted(256), Counted(256), Counted(256)};
  ImageCache<int> cache;
  for (int frame = 0; frame < 30; ++frame) {
    DrawList list;
    list.Begin(stage->visible(), 288, 512, false);
    for (const Counted& backdrop : backdrops) list.Add(stage->root().Locate(), stage->visible(), {}, &backdrop);
    list.Add(stage->root().Locate(), stage->visible(), {}, &loop[frame % loop.size()]);
    cache.Prepare(list, [](const Image&) { return 0; });
  }
  // In 30 frames each of the three loop pictures comes round ten times; a second read would mean
  // that it was dropped between two turns.
  for (const Counted& picture : loop) EXPECT_EQ(picture.reads, 1);
  for (const Counted& picture : backdrops) EXPECT_EQ(picture.reads, 1);
}

TEST_F(Drawing, PartsLieOnWholePixelsSoThatACreepingOneLeavesTheFrameAsItWas) {
  Node* sprite = Show(R"(<sprite picture="flag"/>)");
  const auto quads = [&] {
    DrawList list;
    stage->Draw(list, 288, 512, false);
    return list.quads();
  };
  const std::vector<Quad> before = quads();
  sprite->position.x += 0.5f;  // An eighth of a pixel.
  EXPECT_EQ(quads(), before);
  // Together with the half unit from before this makes 4.5 units, or 1.125 pixels, which lands
  // exactly one whole pixel further on.
  sprite->position.x += 4;
  const std::vector<Quad> after = quads();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].map.origin.x, before[0].map.origin.x + 1);
  // Only the origin is rounded; the size of the part must not change as it moves.
  EXPECT_EQ(after[0].map.xAxis, before[0].map.xAxis);
}

// What stood still keeps the parts of the last frame; a change of any kind made while the scene is at rest is drawn.
TEST_F(Drawing, AChangeAtRestIsDrawnAsIfDrawnAfresh) {
  Write("other.png", Image(32, 32, RED).ToPng());
  const auto frame = [&](bool afresh = false) {
    DrawList list;
    // DrawAfresh is the yardstick here: the frame that Draw puts together from kept parts has to
    // match it quad for quad.
    afresh ? stage->DrawAfresh(list, 288, 512, true) : stage->Draw(list, 288, 512, true);
    return list.quads();
  };
  // Each entry makes one change to a new copy of the scene below, finding its node by name. A kind
  // of change that can alter the picture needs an entry here, since a part wrongly kept shows up
  // only when that change is made at rest.
  const std::pair<std::string, std::function<void(Node&)>> changes[] = {
      {"moved", [](Node& scene) { scene.Find("flag")->position.x += 40; }},
      {"a parent moved", [](Node& scene) { scene.Find("group")->position.y -= 40; }},
      {"scaled", [](Node& scene) { scene.Find("flag")->SetScale(2); }},
      {"turned", [](Node& scene) { scene.Find("plate")->rotation = 30; }},
      {"faded", [](Node& scene) { scene.Find("group")->alpha = 0.5f; }},
      {"hidden", [](Node& scene) { scene.Find("flag")->Hide(); }},
      {"its own picture off", [](Node& scene) { scene.Find("flag")->drawn = false; }},
      {"resized", [](Node& scene) { scene.Find("panel")->size.x = 300; }},
      {"pivot",
       [](Node& scene) {
         scene.Find("plate")->pivot = {0, 0};
       }},
      {"order", [](Node& scene) { scene.Find("plate")->order = -5; }},
      {"layer", [](Node& scene) { scene.Find("flag")->SetLayer("background"); }},
      {"clipped", [](Node& scene) { scene.Find("group")->clips = true; }},
      {"re-parented", [](Node& scene) { scene.Find("flag")->SetParent(scene.Find("button")); }},
      {"put behind", [](Node& scene) { scene.Find("plate")->SetSiblingIndex(0); }},
      {"added",
       [](Node& scene) {
         scene.Find("group")->Add<Plate>()->size = {50, 50};
       }},
      {"destroyed", [](Node& scene) { scene.Find("plate")->Destroy(); }},
      {"another picture", [](Node& scene) { scene.Find("flag")->Get<Sprite>()->SetPicture("other"); }},
      {"tinted",
       [](Node& scene) {
         scene.Find("flag")->Get<Sprite>()->color = {0, 255, 0, 255};
       }},
      {"flipped", [](Node& scene) { scene.Find("flag")->Get<Sprite>()->flipY = true; }},
      {"tiled", [](Node& scene) { scene.Find("panel")->Get<Sprite>()->fit = Sprite::Fit::Tile; }},
      {"sliced",
       [](Node& scene) {
         scene.Find("panel")->Get<Sprite>()->slices = {8, 8, 8, 8};
       }},
      {"plate colour",
       [](Node& scene) {
         scene.Find("plate")->Get<Plate>()->color = {0, 0, 0, 255};
       }},
      {"rounded", [](Node& scene) { scene.Find("plate")->Get<Plate>()->radius = 20; }},
      {"greyed", [](Node& scene) { scene.Find("button")->Get<Button>()->interactable = false; }},
      // It shows its picture for that, in a box the size of its own picture.
      {"a locked button's own picture", [](Node& scene) { scene.Find("locked")->Get<Button>()->SetPicture("other"); }},
      {"new text", [](Node& scene) { scene.Find("caption")->Get<Label>()->SetText("other"); }},
      {"text colour",
       [](Node& scene) {
         scene.Find("caption")->Get<Label>()->color = {255, 0, 0, 255};
       }},
      {"see-through text", [](Node& scene) { scene.Find("caption")->Get<Label>()->color.a = 100; }},
      {"outlined", [](Node& scene) { scene.Find("caption")->Get<Label>()->outline = 4; }},
      {"larger text", [](Node& scene) { scene.Find("caption")->Get<Label>()->fontSize = 80; }},
      {"aligned",
       [](Node& scene) {
         scene.Find("caption")->Get<Label>()->align = {0, 0.5f};
       }},
      {"another language", [this](Node&) { language = 1; }},
      // What a node inherits from above, where only something above it changed.
      {"a grandparent moved", [](Node& scene) { scene.position.x += 8; }},
      {"a grandparent faded", [](Node& scene) { scene.alpha = 0.5f; }},
      {"a clip resized", [](Node& scene) { scene.Find("window")->size.x = 200; }},
      {"a clip moved by its pivot",
       [](Node& scene) {
         scene.Find("window")->pivot = {0, 0};
       }},
      {"a layer left", [](Node& scene) { scene.Find("panel")->SetLayer(""); }},
      {"an order left", [](Node& scene) { scene.Find("caption")->order.reset(); }},
      {"shown again", [](Node& scene) { scene.Find("ghost")->Show(); }},
      {"pressed",
       [this](Node&) {
         // The button stands 200 units below the centre. The Tick lets it take up the press before
         // the next frame is drawn.
         stage->input().Press(CANVAS_CENTRE + Vec2{0, -200});
         Tick();
       }},
  };
  for (const auto& [name, change] : changes) {
    // The case that switches the language leaves it at 1, so it is set back before the scene is
    // built.
    language = 0;
    Node* scene = Show(R"(<node>
        <sprite name="panel" picture="flag" w="200" h="100" layer="items"/>
        <node name="group">
          <sprite name="flag" picture="flag" x="40"/>
          <plate name="plate" w="60" h="30" color="#0f0"/>
        </node>
        <button name="button" picture="flag" y="-200"><label name="caption" w="200" key="yes" order="3"/></button>
        <node name="window" y="250" w="100" h="100" clips="true"><sprite picture="flag" w="300" h="60"/></node>
        <sprite name="ghost" picture="other" x="-100" hidden="true"/>
        <button name="locked" picture="flag" disabled-picture="other" interactable="false" x="-250" y="100"/>
      </node>)");
    // Long enough for text to be drawn sharp at rest.
    for (int i = 0; i < 20; ++i) frame();
    const std::vector<Quad> still = frame();
    // The kept frame has to be right before the change, or a difference afterwards could not be
    // laid to that change.
    ASSERT_TRUE(still == frame(true)) << name;
    change(*scene);
    const std::vector<Quad> kept = frame();
    // Without this check a change that has no visible effect would pass the comparison below and
    // prove nothing.
    EXPECT_TRUE(kept != still) << name;
    EXPECT_TRUE(kept == frame(true)) << name;
    scene->Destroy();
    Tick();
  }
}

// A window that changes its size has its texts written afresh for it: the first frame at the new size is the frame
// of a window that had that size all along, for text that stands still as for text that grows and shrinks.
TEST_F(Drawing, TextAfterAResizeIsWrittenForTheNewSize) {
  constexpr int FRAMES = 30;
  const std::pair<std::string, std::function<float(int)>> labels[] = {
      {"still", [](int) { return 1.f; }},
      {"pulsing", [](int frame) { return 1 + 0.1f * static_cast<float>(frame % 7); }},
      {"growing", [](int frame) { return 1 + 0.02f * static_cast<float>(frame); }}};
  // Each within the stretch that a growing text is allowed, one beyond it.
  const std::pair<int, int> sizes[] = {{252, 448}, {324, 576}, {180, 320}};
  // Draws frames 0 to 29 at the first size and frame 30 at the second, then paints only that last
  // one. The scale depends on the frame number alone, so two plays that end at the same size
  // differ only in the sizes they went through.
  const auto play = [&](const std::function<float(int)>& scale, std::pair<int, int> before, std::pair<int, int> after) {
    Open(288, 512);
    Node* label = Show(R"(<label font="60" outline="3" text="Hollows, ferns and a word or two"/>)");
    DrawList list;
    for (int frame = 0; frame <= FRAMES; ++frame) {
      label->SetScale(scale(frame));
      const auto [width, height] = frame < FRAMES ? before : after;
      stage->Draw(list, width, height, true);
    }
    return SoftPainter().Paint(list).pixels;
  };
  for (const auto& [name, scale] : labels) {
    for (const auto& size : sizes) {
      // All the sizes have the shape of 288 by 512, so the layout stays the same and only the
      // number of pixels to a unit changes: 0.875, 1.125 and 0.625 times as many.
      const std::vector<Pixel> resized = play(scale, {288, 512}, size);
      const std::vector<Pixel> kept = play(scale, size, size);
      std::size_t unlike = 0;
      // at() throws if the resized picture has fewer pixels than the other. Counting the
      // differences keeps a failure down to one number instead of a dump of pixels.
      for (std::size_t i = 0; i < kept.size(); ++i) unlike += resized.at(i) != kept[i] ? 1 : 0;
      EXPECT_EQ(unlike, 0u) << name << " at " << size.first << "x" << size.second;
    }
  }
}

// A frame that kept every part of the last one is not painted again, and one that changed always is, whatever was
// drawn in between.
TEST_F(Drawing, TheWindowPaintsEachChangedFrameAndNoStillOne) {
  Node* scene = Show(R"(<node><sprite name="flag" picture="flag"/><plate w="30" h="30" y="100"/></node>)");
  SoftDisplay display({});
  Presenter presenter(display);
  DrawList list;
  // Gives what the presenter answers: true when it painted the frame, false when the last one
  // could stay.
  const auto show = [&] {
    stage->Draw(list, 288, 512, true);
    return presenter.Show(list);
  };
  // Compares the display with the whole list painted anew, so an area that was missed in a partial
  // repaint is found.
  const auto painted = [&] { return display.shown().pixels == SoftPainter().Paint(list).pixels; };
  EXPECT_TRUE(show());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(show());
  scene->Find("flag")->position.x += 40;
  EXPECT_TRUE(show());
  EXPECT_TRUE(painted());
  EXPECT_FALSE(show());
  // Drawing the same stage into another list must not make the next frame of the first list look
  // changed.
  DrawList aside;
  stage->DrawAfresh(aside, 288, 512, true);
  EXPECT_FALSE(show());
  // The scene is back where it began, but the display still shows the moved flag, so this frame
  // has to be painted.
  scene->Find("flag")->position.x -= 40;
  EXPECT_TRUE(show());
  EXPECT_TRUE(painted());
  EXPECT_FALSE(show());
}

// Of two frames, only where they differ is painted again; a change of order paints everything.
TEST_F(Drawing, OnlyWhatChangedIsPaintedAgain) {
  const Rect whole{{0, 0}, {288, 512}};
  // A part ten pixels square with its corner at the given point.
  const auto quad = [](float x, float y, std::uint64_t id = 1) {
    return Quad{{{x, y}, {10, 0}, {0, 10}}, nullptr, id, 0, WHOLE_IMAGE, {255, 255, 255, 255},
                {{0, 0}, {288, 512}},       {}};
  };
  const Quad back{{{0, 0}, {288, 0}, {0, 512}}, nullptr, 9, 0, WHOLE_IMAGE, {0, 0, 0, 255}, {{0, 0}, {288, 512}}, {}};
  // Areas reach one pixel beyond the part on each side, so a part at 10 to 20 gives 9 to 21. Moved
  // by 2, its old and new places overlap and become one area, 9 to 23; moved by 20, they stay two.
  // A part that has gone leaves its old place to be painted, and at the edge the area is cut to
  // the frame: -6 to 6 becomes 0 to 6.
  const std::tuple<std::string, std::vector<Quad>, std::vector<Quad>, std::vector<Rect>> cases[] = {
      {"the same", {back, quad(10, 10)}, {back, quad(10, 10)}, {}},
      {"one moved", {back, quad(10, 10)}, {back, quad(12, 10)}, {{{9, 9}, {23, 21}}}},
      {"one leapt", {back, quad(10, 10)}, {back, quad(30, 10)}, {{{9, 9}, {21, 21}}, {{29, 9}, {41, 21}}}},
      {"far apart",
       {back, quad(10, 10), quad(200, 400)},
       {back, quad(12, 10), quad(200, 402)},
       {{{9, 9}, {23, 21}}, {{199, 399}, {211, 413}}}},
      {"one gone", {back, quad(10, 10), quad(50, 50, 2)}, {back, quad(10, 10)}, {{{49, 49}, {61, 61}}}},
      {"at the edge", {back, quad(-5, 10)}, {back}, {{{0, 9}, {6, 21}}}},
      {"turned over", {quad(10, 10), quad(12, 12, 2)}, {quad(12, 12, 2), quad(10, 10)}, {whole}}};
  for (const auto& [name, before, after, expected] : cases) {
    EXPECT_EQ(ChangedAreas(before, after, whole), expected) << name;
  }
  // Too many apart: the two that join cheapest are joined, not the two that happen to come first.
  const std::vector<Vec2> spots{{10, 10},  {250, 480}, {10, 480},  {250, 10}, {130, 250},
                                {50, 250}, {200, 250}, {130, 100}, {22, 10}};
  std::vector<Quad> many{back};
  std::vector<Rect> expected;
  for (const Vec2 spot : spots) {
    many.push_back(quad(spot.x, spot.y, 2));
    expected.push_back({{spot.x - 1, spot.y - 1}, {spot.x + 11, spot.y + 11}});
  }
  // The ninth spot's area, 21 to 33, touches the first one's, 9 to 21. Joining them covers no
  // pixel that the two did not cover already, so the list comes down to eight with the first
  // reaching to 33.
  expected.front().max.x = 33;
  expected.pop_back();
  EXPECT_EQ(ChangedAreas(many, {back}, whole), expected);
}

}  // namespace
}  // namespace fern
