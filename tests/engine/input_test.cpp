/*
 * Sends touches to a stage and checks which buttons, components and popups get to see them. The
 * fixture builds a screen with a large button under a hidden window that blocks touches. Button
 * handlers write to a trace, and Watch counts what a component sees, so a test can tell a touch
 * that was handled from one that was swallowed. Positions are canvas units from the centre, except
 * in the picking test, which adds the centre itself.
 */
#include "engine/on_stage.h"

namespace fern {
namespace {

class Touches : public OnStage {
 protected:
  Touches() {
    button->onPress = [this] { trace += "press "; };
    button->onRelease = [this] { trace += "release "; };
    button->onClick = [this] { trace += "click "; };
  }

  // Counts the presses and releases that a component sees.
  static std::shared_ptr<int> Watch(Puppet* puppet) {
    // The handler stays with the puppet and holds its own share of the counter. A whole tap adds
    // 2, one for the press and one for the release.
    auto seen = std::make_shared<int>();
    puppet->onTick = [=] { *seen += puppet->pointer().pressed + puppet->pointer().released; };
    return seen;
  }

  // The two members below are looked up in this scene, so it has to be declared, and thereby
  // built, before them.
  Node* scene = Show(R"(
      <node>
        <node name="window" layer="modal" w="width" h="height" blocks="true" hidden="true" component="Puppet">
          <button name="close" w="200" h="200"/>
        </node>
        <node name="screen" component="Puppet"><button name="button" w="400" h="400" layer="items" order="99"/></node>
      </node>)");
  Node* window = scene->Need("window");
  Button* button = scene->Need<Button>("button");
  std::string trace;
};

TEST_F(Touches, ADragOrADisabledButtonGivesNoClickButStillPressAndRelease) {
  Touch({0, 0}, {20, 0});
  EXPECT_EQ(std::exchange(trace, ""), "press release click ");
  // A touch that travels 20 units still clicks; one of 60 is a drag, though it ends on the button.
  Touch({0, 0}, {60, 0});
  EXPECT_EQ(std::exchange(trace, ""), "press release ");
  button->interactable = false;
  Tap();
  EXPECT_EQ(std::exchange(trace, ""), "press release ");
  // The button reaches 200 units from the centre, so this tap just misses it.
  Tap({210, 0});
  EXPECT_EQ(trace, "");
}

TEST_F(Touches, AWindowNeverSeesTheTapThatOpenedIt) {
  const auto seen = Watch(window->Get<Puppet>());
  window->Need<Button>("close")->onClick = [&] { window->Hide(); };
  for (const auto opener : {&Button::onClick, &Button::onPress}) {
    // This has to come before the next line. When the click is the opener it is replaced there;
    // when the press is, it stays and catches a release that still clicks under the open window.
    button->onClick = [] { ADD_FAILURE() << "clicked under the window"; };
    button->*opener = [&] { window->Show(); };
    Tap();
    EXPECT_TRUE(window->IsShown());
    window->Hide();
  }
  EXPECT_EQ(*seen, 0);
}

TEST_F(Touches, TheTapThatClosesAWindowReachesNothingBelowIt) {
  const auto seen = Watch(scene->Need<Puppet>("screen"));
  window->Need<Button>("close")->onClick = [&] { window->Hide(); };
  window->Show();
  // Over the button on the screen but outside "close", which reaches only 100 units: the window
  // swallows this tap and stays open.
  Tap({150, 150});
  Tap();
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(trace, "");
  EXPECT_EQ(*seen, 0);
  Tap();
  EXPECT_EQ(*seen, 2);
}

TEST_F(Touches, ATouchThatClosesAPopupFromOutsideDoesNothingElse) {
  const auto seen = Watch(scene->Need<Puppet>("screen"));
  Node* bubble = Show(R"(<node><node name="bubble" x="500" w="200" h="200"/></node>)")->Need("bubble");
  bubble->onTapOutside = [&] {
    trace += "closed ";
    bubble->Hide();
  };
  Tap({500, 0});
  EXPECT_TRUE(bubble->IsShown()) << "a tap on the popup is the popup's own";
  EXPECT_EQ(*seen, 2);

  // The first touch is a tap on the button, the second a drag that starts on it.
  for (const Vec2 end : {Vec2{}, Vec2{0, 300}}) {
    *seen = 0;
    bubble->Show();
    Touch({}, end);
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_EQ(std::exchange(trace, ""), "closed ") << "a tap or a drag that closes presses nothing";
    EXPECT_EQ(*seen, 0);
  }
  // With the popup gone the same tap works the button again.
  Tap();
  EXPECT_EQ(std::exchange(trace, ""), "press release click ");

  bubble->Show();
  window->Show();
  Tap({300, 300});
  EXPECT_TRUE(bubble->IsShown()) << "a window above the popup keeps it";
  EXPECT_EQ(trace, "");
}

TEST_F(Touches, AClosingTouchGoesOnOnlyWhenItPicksWhatThePopupLetsThrough) {
  const auto seen = Watch(scene->Need<Puppet>("screen"));
  Node* scenery = Show(R"(
      <node>
        <node name="bubble" x="500" w="200" h="200"/>
        <node tag="figure"><node x="-500" w="100" h="100" collider="true"/></node>
        <node x="-500" y="300" w="100" h="100" collider="true"/>
      </node>)");
  Node* bubble = scenery->Need("bubble");
  bubble->onTapOutside = [&] { bubble->Hide(); };
  // The tag sits on the parent of the collider, so the popup has to look above the node that was
  // picked.
  bubble->passesTapsOnTag = "figure";
  const struct {
    Vec2 at;
    int seen;
  } cases[] = {
      {{-500, 0}, 2},     // within a tagged node: closes, then is handled
      {{-500, 300}, 0},   // another collider
      {{}, 0},            // a button, which is not pressed
      {{-200, -500}, 0},  // nothing at all
  };
  for (const auto& tap : cases) {
    *seen = 0;
    bubble->Show();
    Tap(tap.at);
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_EQ(*seen, tap.seen) << tap.at.x << "," << tap.at.y;
  }
  EXPECT_EQ(trace, "");
}

TEST_F(Touches, AFlickWithinOneFrameIsStillSeenAsADrag) {
  auto* screen = scene->Need<Puppet>("screen");
  Vec2 dragged;
  // Movement counts only while the touch is held, so a release in the same frame must not hide the
  // hold.
  screen->onTick = [&] { dragged += screen->pointer().held ? screen->pointer().moved : Vec2{}; };
  Touch({300, 300}, {300, 500});
  EXPECT_EQ(dragged, Vec2(0, 200));
}

TEST_F(Touches, PicksGoByLayerThenOrderThenTreeAndFollowTransformsAndClips) {
  Node* cards = Show(R"(
      <node>
        <node name="raised" w="50" h="50" collider="true" layer="items" order="-5"/>
        <node name="ordered" w="50" h="50" collider="true" order="1"/>
        <node name="first" w="50" h="50" collider="true"/>
        <node rotation="90" scale="-2,1"><node name="turned" x="100" w="220" h="10" collider="true"/></node>
        <node clips="true" x="100" w="50" h="50"><node name="clipped" x="-100" w="50" h="50" collider="true"/></node>
        <node name="hidden" w="50" h="50" collider="true" hidden="true"/>
      </node>)");
  std::string names;
  // The layer outranks the order: "raised" leads with -5. Between equals the later in the tree is
  // on top, so "turned" precedes "first". The clipped node lies at the centre, outside its
  // parent's 75 to 125, and is not picked.
  for (const Node* hit : cards->PickAll(CANVAS_CENTRE)) names += hit->name + " ";
  EXPECT_EQ(names, "raised ordered turned first ");
  // Its span of -10 to 210 along x becomes 20 to -420 under the scale of -2, and the quarter turn
  // lays that along y. So it is hit at -400 and not at 100.
  EXPECT_EQ(cards->Pick(CANVAS_CENTRE + Vec2{0, -400}), cards->Need("turned"));
  EXPECT_EQ(cards->Pick(CANVAS_CENTRE + Vec2{0, 100}), nullptr);
}

}  // namespace
}  // namespace fern
