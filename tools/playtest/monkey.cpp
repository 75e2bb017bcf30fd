#include "playtest/monkey.h"

#include <fmt/core.h>

#include <ostream>
#include <set>

#include "meta/den.h"
#include "meta/player.h"

namespace fern {
namespace {

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), chance_(driver.options.seed) {}

  void Act() {
    // In thousandths. Restarts are rare so that it gets deep into the game between them.
    static constexpr std::pair<int, void (Monkey::*)()> HABITS[] = {
        {380, &Monkey::TapSomething}, {120, &Monkey::TapAnywhere}, {270, &Monkey::Flick},
        {60, &Monkey::Drag},          {15, &Monkey::Hold},         {135, &Monkey::Idle},
        {10, &Monkey::PressBack},     {9, &Monkey::JumpClock},     {1, &Monkey::Restart}};
    const std::int64_t before = driver_.stage().tick();
    int draw = chance_.Next(1000);
    for (const auto& [share, habit] : HABITS) {
      if ((draw -= share) >= 0) continue;
      (this->*habit)();
      break;
    }
    ticks += std::max<std::int64_t>(1, driver_.stage().tick() - before);
    if (driver_.device.quitRequested) Restart();
    CheckInvariants();
    reached.insert({NameOf(mcm->ActiveId()), NameOf(mcm->ModalId()), mcm->IsPackScreenShown() ? "Pack" : "None"});
  }

  std::int64_t ticks = 0;
  std::set<std::string> reached;

 private:
  Vec2 AnyPoint() {
    const Rect& seen = driver_.stage().visible();
    const int x = chance_.Next(static_cast<int>(seen.Size().x));
    const int y = chance_.Next(static_cast<int>(seen.Size().y));
    return seen.min + Vec2{x, y};
  }

  // A button or a collider on the topmost sheet that has any.
  Vec2 AnyTarget() {
    std::vector<Vec2> targets;
    int topSheet = 0;
    driver_.stage().root().Walk([&](Node& node, const Placement& placement) {
      if ((!node.blocks && !node.collider) || placement.depth.sheet < topSheet) return;
      if (placement.depth.sheet > std::exchange(topSheet, placement.depth.sheet)) targets.clear();
      const Vec2 centre = placement.world(node.collider.value_or(node.Box()).Centre());
      if (placement.clip.Contains(centre)) targets.push_back(centre);
    });
    return targets.empty() ? AnyPoint() : chance_.Pick(targets);
  }

  void TapSomething() { driver_.Tap(AnyTarget()); }
  void TapAnywhere() { driver_.Tap(AnyPoint()); }
  void Hold() { driver_.Hold(AnyTarget(), 1.2); }
  void Idle() { driver_.Tick(1 + chance_.Next(90)); }
  void PressBack() { driver_.Back(); }
  void Restart() { driver_.Restart(); }

  // About a tile long, as a swap is.
  void Flick() {
    static constexpr std::array<Vec2, 4> STEPS{{{120, 0}, {-120, 0}, {0, 120}, {0, -120}}};
    const Vec2 from = AnyPoint();
    driver_.Swipe(from, from + chance_.Pick(STEPS), 3);
  }

  void Drag() {
    const Vec2 from = AnyTarget();
    const Vec2 to = chance_.Next(2) == 0 ? AnyTarget() : AnyPoint();
    driver_.Swipe(from, to, 1 + chance_.Next(20));
  }

  void JumpClock() {
    static constexpr std::array MINUTES{-90, 7, 25, 120, 300, 24 * 60, 9 * 24 * 60};
    driver_.JumpClock(Minutes{chance_.Pick(MINUTES)});
    driver_.Tick();
  }

  static void CheckInvariants() {
    using namespace GameControl;
    const auto require = [](bool holds, const char* otherwise) {
      if (!holds) throw std::runtime_error(otherwise);
    };
    require(player->GetCoins() >= 0 && player->GetGems() >= 0 && player->energy >= 0, "the player is in debt");
    require(!den->creatures.empty(), "the den is empty");
    require(mcm->go_scr_active->IsShown() || mcm->IsPackScreenShown(), "no screen is shown");
    require(!cnv_modal->IsShown() || std::ranges::any_of(cnv_modal->Children(), &Node::IsShown),
            "the screen is dimmed with no window on it");
  }

  Driver& driver_;
  Random chance_;
};

}  // namespace

void RunMonkey(Driver& driver, std::int64_t ticks, std::ostream& out) {
  Monkey monkey(driver);
  try {
    while (monkey.ticks < ticks) monkey.Act();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("after {} ticks: {}", monkey.ticks, error.what()));
  }
  monkey.reached.erase("None");
  out << "reached:";
  for (const std::string& screen : monkey.reached) out << ' ' << screen;
  out << '\n';
}

}  // namespace fern
