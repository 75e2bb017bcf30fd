/*
 * Drives small scenes on a test stage tick by tick and checks when hooks, settling, sequences and
 * callbacks run as nodes are shown, hidden, moved or destroyed. The tests read back a counter or a
 * trace string, where the order of the letters is the order of the calls. A sequence runs as far
 * as its first wait inside Start and goes on only in Tick, so where a test puts that call matters.
 */
#include "engine/on_stage.h"

namespace fern {
namespace {

using Lifetime = OnStage;

struct Actor : Puppet {
  // Reads the node's name after hiding or destroying its own owner, so the node has to outlive the
  // running step. The words after the second wait must not reach the trace.
  Sequence Leave(bool forGood, std::string* trace) {
    co_await NextTick();
    forGood ? node->Destroy() : node->Hide();
    *trace += node->name + " left";
    co_await NextTick();
    *trace += ", and came back";
  }

  // Count loops for ever, so `done` can turn true only if the wait ends because `other` is gone.
  Sequence AwaitOther(Puppet* other, int* counter, bool* done) {
    co_await other->Count(counter, 0);
    *done = true;
  }

  Sequence Throw() {
    co_await NextTick();
    throw std::runtime_error("oops");
  }
  Sequence AwaitThrow() { co_await Throw(); }
};

TEST_F(Lifetime, HooksRunInsideTheCallAndTicksBeginWithTheNextOne) {
  Node* panel = Show(R"(<node hidden="true"><node name="inner" component="Puppet"/></node>)");
  auto* inner = panel->Need<Puppet>("inner");
  EXPECT_EQ(inner->hooks, "");

  Puppet* opener = AddPuppet();
  // First in tree order, the opener has its turn before the panel, so `inner` is shown while its
  // own place in the tick is still ahead; even so, its first tick waits for the next one.
  opener->node->SetSiblingIndex(0);
  opener->onTick = [&] { panel->Show(); };
  Tick();
  EXPECT_EQ(inner->hooks, "create show ");
  Tick();
  opener->enabled = false;
  panel->Hide();
  inner->node->SetParent(&stage->root());
  inner->Destroy();
  EXPECT_EQ(inner->hooks, "create show first hide show hide destroy ");
}

// Each tick steps what was on show as it began, in tree order, whatever changed since the tick before or changes during
// this one.
TEST_F(Lifetime, ATickStepsWhatWasOnShowAsItBegan) {
  std::string trace;
  Node* shelf = stage->root().Add("shelf");
  Node* attic = stage->root().Add("attic");
  attic->Hide();
  const auto puppet = [&](Node* on, const std::string& name) {
    Puppet* made = on->Add(name)->Attach<Puppet>();
    made->onTick = [&trace, name] { trace += name; };
    return made;
  };
  Puppet* a = puppet(shelf, "a");
  Puppet* b = puppet(shelf, "b");
  Puppet* c = puppet(attic, "c");
  const auto tick = [&] {
    trace.clear();
    Tick();
    return trace;
  };
  EXPECT_EQ(tick(), "ab");
  c->node->SetParent(shelf);
  EXPECT_EQ(tick(), "abc");
  b->node->SetSiblingIndex(0);
  a->node->Hide();
  EXPECT_EQ(tick(), "bc");
  a->node->Show();
  Puppet* d = puppet(shelf, "d");
  EXPECT_EQ(tick(), "bacd");
  c->Destroy();
  shelf->Attach<Puppet>()->onTick = [&] { trace += "s"; };
  EXPECT_EQ(tick(), "sbad");

  // During a tick: what is destroyed or hidden is not stepped, and what is added or shown waits for the next tick.
  Puppet* e = nullptr;
  // Both a and d come after b in the tree, so what b does to them here happens before their turns.
  b->onTick = [&] {
    trace += "b";
    d->Destroy();
    a->node->Hide();
    e = puppet(shelf, "e");
    attic->Show();
    puppet(attic, "f");
  };
  EXPECT_EQ(tick(), "sb");
  b->onTick = [&] { trace += "b"; };
  a->node->Show();
  EXPECT_EQ(tick(), "sbaef");
  EXPECT_EQ(e->hooks, "create show first ");
}

// A kind of node that notes each time that it is settled.
class Settler : public Node {
 public:
  std::string* trace = nullptr;
  std::function<void()> onSettle = [] {};

 protected:
  void Settle() override {
    *trace += name;
    onSettle();
  }
};

TEST_F(Lifetime, ATickSettlesTheShownNodesThatSettleInTreeOrder) {
  std::string trace;
  Node* shelf = stage->root().Add("shelf");
  const auto settler = [&](Node* on, const std::string& name) {
    auto* made = on->Add<Settler>(name);
    made->trace = &trace;
    return made;
  };
  Settler* a = settler(shelf, "a");
  shelf->Add("plain");
  settler(shelf->Add(), "b");
  settler(a, "c");
  const auto tick = [&] {
    trace.clear();
    Tick();
    return trace;
  };
  EXPECT_EQ(tick(), "acb");
  EXPECT_EQ(tick(), "acb");
  a->Hide();
  EXPECT_EQ(tick(), "b");
  a->Show();
  settler(&stage->root(), "d");
  EXPECT_EQ(tick(), "acbd");
  // Should settling ever change the tree, the rest is settled as the tree then stands.
  a->onSettle = [&, once = true]() mutable {
    // The expected "aacbed" is a, then a fresh pass from the top: a, c, b, the new e, and d.
    // Without the flag, a would add another node at each pass.
    if (std::exchange(once, false)) settler(shelf, "e");
  };
  EXPECT_EQ(tick(), "aacbed");
  EXPECT_EQ(tick(), "acbed");
}

TEST_F(Lifetime, ADestroyedNodeIsGoneAtOnceButUsableUntilTheTickEnds) {
  Node* panel = Show(R"(<node><node name="card" w="100" h="100" collider="true"><node name="part"/></node></node>)");
  const Ref<Node> card = panel->Pick(CANVAS_CENTRE);
  const Ref<Node> part = panel->Need("part");
  card->Destroy();
  card->Destroy();
  EXPECT_FALSE(card || part || panel->Find("card") || panel->Pick(CANVAS_CENTRE));
  // Both references already test false, yet the object can still be read until the tick is over. A
  // child added to it counts as gone from the start.
  EXPECT_EQ(part->WorldPosition(), CANVAS_CENTRE);
  EXPECT_FALSE(Ref(part->Add()));
  Tick();
  EXPECT_THROW(part->Hide(), std::logic_error);
}

TEST_F(Lifetime, AWaitTakesTheFewestTicksThatCoverIt) {
  // A tick is a 60th of a second and waits are rounded up: 0.04 s is 2.4 ticks and takes 3, so 60
  // ticks hold 20 steps, just as with 0.05 s. A wait of 0 still takes one tick.
  for (const auto& [seconds, steps] : {std::pair{0.f, 60}, {1.f / 60, 60}, {0.05f, 20}, {0.04f, 20}, {0.6f, 1}}) {
    int counter = 0;
    Puppet* puppet = AddPuppet();
    puppet->Start(puppet->Count(&counter, seconds));
    EXPECT_EQ(counter, 1);
    Tick(60);
    EXPECT_EQ(counter - 1, steps) << seconds;
    puppet->Destroy();
  }
}

TEST_F(Lifetime, ASequenceThatHidesOrDestroysItsOwnerRunsOnToItsNextWait) {
  for (const bool forGood : {false, true}) {
    std::string trace;
    auto* actor = stage->root().Add("the actor with a name too long to be kept inline")->Attach<Actor>();
    const Ref<Node> node = actor->node;
    const SequenceHandle handle = actor->Start(actor->Leave(forGood, &trace));
    Tick();
    if (node) node->Show();
    Tick(3);
    EXPECT_THAT(trace, testing::EndsWith("inline left"));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Lifetime, HidingStopsOrPausesSequencesAndDisablingDoesNeither) {
  int stopping = 0;
  int pausing = 0;
  Puppet* puppet = AddPuppet();
  puppet->Start(puppet->Count(&stopping, 0.1));
  puppet->Start(puppet->Count(&pausing, 0.1), WhenHidden::Pause);
  puppet->enabled = false;
  // A wait of 0.1 s is 6 ticks: after 8, both counters stand at 2 with 2 ticks of the next wait
  // gone. The paused sequence keeps the remaining 4, hence still 2 after three more ticks on show
  // and 3 after the fourth.
  Tick(8);
  puppet->node->Hide();
  puppet->Start(puppet->Count(&stopping, 0.1));
  Tick(100);
  puppet->node->Show();
  Tick(3);
  EXPECT_EQ(pausing, 2);
  Tick();
  EXPECT_EQ(pausing, 3);
  puppet->StopSequences();
  Tick(20);
  EXPECT_EQ(std::pair(stopping, pausing), std::pair(2, 3));
}

TEST_F(Lifetime, ASequenceEndsWithTheComponentItBelongsToWhoeverRunsIt) {
  int counter = 0;
  bool done = false;
  Puppet* figure = AddPuppet();
  auto* screen = stage->root().Add()->Attach<Actor>();
  // The screen runs this Count, but it belongs to the figure and ends with it. Two Counts take
  // their first step at once, which makes the 2 that still stands after three ticks.
  const SequenceHandle borrowed = screen->Start(figure->Count(&counter, 0));
  screen->Start(screen->AwaitOther(figure, &counter, &done));
  screen->Start(MoveTo(figure->node, {100, 0}, 1));
  figure->Destroy();
  Tick(3);
  EXPECT_EQ(counter, 2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(borrowed.IsRunning());
}

TEST_F(Lifetime, AnErrorInASequenceIsNotSwallowed) {
  auto* actor = stage->root().Add()->Attach<Actor>();
  actor->Start(actor->AwaitThrow());
  EXPECT_THROW(Tick(), std::runtime_error);
}

TEST_F(Lifetime, AHandlerMayDestroyItsButton) {
  for (const auto handler : {&Button::onPress, &Button::onRelease, &Button::onClick}) {
    auto* button = Show(R"(<button w="200" h="200"/>)")->Get<Button>();
    std::string trace;
    button->onClick = [&] { trace += "clicked when gone"; };
    button->*handler = [&, word = std::string(40, 'x')] {
      // Clearing the handler drops the stored function while it is running, yet `word` is read
      // afterwards, so the button has to keep what it calls alive until the call returns.
      button->*handler = nullptr;
      button->Destroy();
      trace += word;
    };
    Tap();
    Tap();
    EXPECT_EQ(trace, std::string(40, 'x'));
  }
}

TEST_F(Lifetime, AGuardedCallbackThatOutlivesItsPanelDoesNothing) {
  Puppet* panel = AddPuppet();
  int answers = 0;
  // The calls pass 1, 10 and 100, so the sum tells which got through: the second comes after
  // Destroy but before the tick ends, the third after it.
  std::function<void(int)> callback = panel->Guard([&, panel](int n) { answers += panel->enabled ? n : 0; });
  callback(1);
  panel->Destroy();
  callback(10);
  Tick();
  callback(100);
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace fern
