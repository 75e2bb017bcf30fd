/*
 * Runs the application tick by tick on a clock that the driver moves itself, and feeds it input at
 * world points or at nodes found by a path of names. A gesture presses, lets ticks pass, releases,
 * and then ticks twice more so that the game can respond before the caller looks. The constructor
 * sets up the device, and the veteran's progress if asked for, before Restart opens the
 * application on them. Clock, files and cache belong to the driver and so outlive each application
 * that Restart replaces.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/text.h"
#include "engine/input.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

// Rounded up to the clock's unit, so a tick never moves the clock by less than its share of a
// second.
constexpr Duration TICK_SPAN =
    std::chrono::ceil<Duration>(std::chrono::duration<int, std::ratio<1, TICKS_PER_SECOND>>(1));
constexpr double TITLE_SECONDS = 1;

// The shown nodes within any of `roots` that one step of a path names, back to front.
std::vector<Node*> Matches(const std::vector<Node*>& roots, std::string_view step) {
  const std::vector<std::string_view> parts = Split(step, '#');
  std::vector<Node*> found;
  for (Node* root : roots) {
    root->Walk([&](Node& node, const Placement&) {
      // A root never matches itself, so "slot/slot" needs one slot inside another.
      if (&node != root && node.name == parts.at(0)) found.push_back(&node);
    });
  }
  // The index counts in tree order, before the sort by depth: "slot#2" takes found[2], and gives
  // no match when there are only two.
  if (parts.size() > 1) {
    const std::size_t index = std::stoul(std::string(parts[1]));
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
  }
  // Stable, so nodes of equal depth keep their tree order and Find takes the last of them.
  std::ranges::stable_sort(found, {}, [](const Node* node) { return node->Locate().depth; });
  return found;
}

}  // namespace

Driver::Driver(PlaytestOptions given)
    : options(std::move(given)), clock(options.now), audio(BAKED_FOLDER), files_(options.OpenFiles()) {
  device.language = options.language;
  if (options.veteran) {
    LanguagesManager::Init("<texts/>", options.language);
    GameControl::Start({.clock = &clock,
                        .zone = &zone,
                        .files = files_.get(),
                        .seed = options.seed,
                        .deviceLanguage = LanguagesManager::GetLanguage()});
    GameControl::LoadGame();
    BecomeVeteran({.everyCreature = options.everyCreature});
  }
  Restart();
}

void Driver::Restart() {
  game_.reset();
  device.quitRequested = false;
  // Each opening gets the next seed: with seed 7 the runs use 7, 8, 9, which differ and yet
  // repeat.
  game_.emplace(Host{clock, zone, *files_, cache, device, audio, options.size, options.seed + runs_++});
}

void Driver::Tick(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    // The clock moves first, so the game's tick already sees the new time.
    clock.Advance(TICK_SPAN);
    game_->Tick();
    if (afterTick) afterTick();
  }
}

Node* Driver::Find(std::string_view path) {
  std::vector<Node*> found{&stage().root()};
  for (const std::string_view step : Split(path, '/')) found = Matches(found, step);
  return found.empty() ? nullptr : found.back();
}

Vec2 Driver::CentreOf(const Node& node) { return node.WorldMap()(node.collider.value_or(node.Box()).Centre()); }

void Driver::Tap(std::string_view path) {
  Node* target = Find(path);
  if (!target) throw std::runtime_error(fmt::format("nothing named '{}' is on show", path));
  const Vec2 point = CentreOf(*target);
  if (!stage().visible().Contains(point)) throw std::runtime_error(fmt::format("'{}' is off the screen", path));
  // WidgetAt may give another widget, or null where a panel cuts the button off; both count as
  // covered.
  if (const Node* top = stage().WidgetAt(point); target->TryGet<Button>() && top != target) {
    throw std::runtime_error(fmt::format("'{}' is covered by {}", path, top ? top->Path() : "the edge of its panel"));
  }
  Tap(point);
}

void Driver::Tap(Vec2 world) { Hold(world, 2 * TICK_SECONDS); }

void Driver::Hold(Vec2 world, double seconds) {
  stage().input().Press(world);
  Wait(seconds);
  stage().input().Release(world);
  Tick(2);
}

void Driver::Swipe(Vec2 from, Vec2 to, int ticks) {
  stage().input().Press(from);
  Tick();
  for (const float t : Ramp(static_cast<double>(ticks) / TICKS_PER_SECOND)) {
    // The last step uses `to` itself, so rounding cannot shift the end point.
    stage().input().Move(t == 1 ? to : Lerp(from, to, t));
    Tick();
  }
  stage().input().Release(to);
  Tick(2);
}

void Driver::Back() {
  stage().input().Back();
  Tick(2);
}

void Driver::PassTitle() {
  Wait(TITLE_SECONDS);
  if (!Find("go_scr_home/btn_play")) return;
  Tap("go_scr_home/btn_play");
  Wait(TITLE_SECONDS);
}

std::vector<std::string> Driver::VisibleTexts() {
  std::vector<std::string> texts;
  stage().root().Walk([&](Node& node, const Placement& placement) {
    auto* label = dynamic_cast<Label*>(&node);
    if (!label || !label->drawn || placement.alpha <= 0 || label->text().empty()) return;
    const Rect area = placement.world.Bounds(label->Box()).Grown(1);
    if (!area.Intersection(placement.clip).Empty()) texts.push_back(label->text());
  });
  return texts;
}

void Driver::SaveShot(const std::string& file) {
  // Made absolute first because a bare "shot.png" has no parent folder to write into.
  const std::filesystem::path path = std::filesystem::absolute(file);
  if (!DiskFileStore(path.parent_path()).Write(path.filename(), stage().Screenshot().ToPng())) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace fern
