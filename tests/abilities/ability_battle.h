#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "support/battle_on.h"
#include "support/fresh_game.h"

namespace fern {

using Kind = AbilityTypeId;

// Notes what an ability shows.
struct AbilityWatcher : BattleView {
  bool IsBusy() const override { return busy; }
  void ShowTeleports(const std::vector<PossibleMove>&) override { busy = slow; }
  void ShowReappear(const std::vector<Coords>&) override { busy = slow; }
  void WriteMessageTop(const std::string& key) override { top = key; }
  void WriteMessageCenter(const std::string& key) override { center = key; }
  void HideMessage() override { top = center = ""; }
  void TimedMessage(const std::string& key) override { error = key; }
  void ShowMovesLeft(int moves) override { movesLeft = moves; }
  void RevealTokens() override { tokensShown = true; }
  void HideTokens() override { tokensShown = false; }

  bool slow = false;  // Whether teleports and redraws last until the test clears `busy`.
  bool busy = false;
  std::string top, center, error;
  int movesLeft = -1;
  bool tokensShown = false;
};

// A drawn battle in which the red creature on the left has the ability under test.
class AbilityBattle : public FreshGame {
 protected:
  static constexpr float MANA = 15;

  // The level lists every material and the spheres, so that no kind is held back for want of them.
  void Start(const Drawing& drawing, BattleSetup setup = {});
  static BattleSetup Fight(std::vector<ColorId> opponents = {ColorId::Yellow, ColorId::Green, ColorId::Yellow});
  // A token lies under the two leftmost cells of the bottom row.
  static BattleSetup Unbury();
  static BattleSetup WithBugs(int bugs);

  AbilityPtr Give(Kind kind, int stars = 0, int slot = Team::LEFT);
  // These step until a tap is awaited, the view is busy or the use is over, and no further.
  AbilityPtr Use(Kind kind, int stars = 0);
  void Tap(Coords c);
  void Proceed();

  // The board as drawn, but `.` where a tile is on its way out and `x` where only a layer is.
  Drawing Outcome() const;
  int Mp(int player, int slot) const { return game->TeamOf(player).creatures[slot]->mp; }

  AbilityWatcher view;
  std::unique_ptr<TestBattle> battle;
  Match3Sim* game = nullptr;
  AbilityManager* manager = nullptr;
};

}  // namespace fern
