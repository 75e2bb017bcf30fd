#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "playtest/options.h"
#include "shell/shell.h"

namespace fern {

// Plays the real game with no display, on a virtual clock. Points are in world units, y up.
// A step that cannot be done throws.
class Driver {
 public:
  explicit Driver(PlaytestOptions options = {});

  void Tick(int ticks = 1);
  void Wait(double seconds) { Tick(TicksIn(seconds)); }
  // Time passes with no ticks, as while the machine sleeps.
  void JumpClock(Duration span) { clock.Advance(span); }
  // What closing the window does before the program ends.
  void Leave() { game_->Leave(); }
  // Ends the game without warning, and opens it again on the same files.
  void Restart();

  // The topmost shown node of that name; "slot/btn_buy" is one within the other, "slot#2" the third in tree order.
  Node* Find(std::string_view path);
  // Fails if the node is not on show, or if it is a button and something covers it.
  void Tap(std::string_view path);
  void Tap(Vec2 world);
  void Hold(Vec2 world, double seconds);
  void Swipe(Vec2 from, Vec2 to, int ticks = 6);
  void Back();
  // Taps the title's play button, if it is showing, and waits for the menu.
  void PassTitle();
  // Plays the battle on screen to its end.
  void FinishBattle();

  // Whether it is the open window or the active screen.
  bool IsShowing(ScreenId id) const { return mcm->ModalId() == id || mcm->IsActive(id); }
  std::vector<std::string> VisibleTexts();
  void SaveShot(const std::string& file);
  // The middle of its collider, or else of its box.
  static Vec2 CentreOf(const Node& node);

  Stage& stage() { return game_->stage(); }
  LocalServices& localServices() { return game_->localServices(); }
  FileStore& files() { return *files_; }

  const PlaytestOptions options;
  ManualClock clock;
  FixedTimeZone zone;
  MemoryFileStore cache;
  SimulatedDevice device;
  Audio audio;
  std::function<void()> afterTick;

 private:
  std::unique_ptr<FileStore> files_;
  std::optional<Application> game_;
  int runs_ = 0;
};

}  // namespace fern
