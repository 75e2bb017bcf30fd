#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_flow.h"

// Battles on drawn boards, for tests that derive from FreshGame.
//
// A drawing lists the window's rows from the top. A cell is one of
//   a b c d e f   plain tiles (ACORN, BANANA, ... below)     R G B Y   mana stones
//   _  a tile that matches nothing near it     .  empty      #  rock      @  sink
//   u  a unique item (SPHERE)                  m  a poisonous mushroom    s  a swirl
// followed by any of
//   - | / \ +     a line rune       *  a grab-all rune       ~  water underneath
//   :ice :leaves2 one or more layers of a material, by name
namespace fern {

using Drawing = std::vector<std::string>;

constexpr ItemId ACORN = ItemId::acorn;
constexpr ItemId BANANA = ItemId::banana;
constexpr ItemId CARROT = ItemId::carrot;
constexpr ItemId SPHERE = ItemId::stone_bright_1;

struct BattleSetup {
  // By default the task is one that never gets done.
  std::vector<TaskItem> collect = {{ItemId::snowflake, 99}};
  // With opponents (left, centre, right) it is a fight of this kind, and `collect` is ignored. The user moves first.
  std::vector<ColorId> opponents;
  TaskType fight = TaskType::fight_ko;
  // By slot. Every creature has 1000 MP, a force of 10 and no ability; `ColorId::none` leaves a slot empty.
  std::vector<ColorId> team = {ColorId::Red, ColorId::Green, ColorId::Blue};
  // Further screens lie below the drawn one.
  int screens = 1;
  // Last changes to the job, before the battle starts.
  std::function<void(Job&)> prepare;
  BattleView* view = &BattleView::None();
};

// A running battle that waits for the user's move.
class TestBattle {
 public:
  TestBattle(std::shared_ptr<Match3Sim> sim, BattleView& view) : game(*sim), flow(sim, view) {}

  Cell& At(int x, int y) { return game.plane->At({x, y}); }
  // Steps until a command is awaited or the battle is over. Throws std::runtime_error if that never happens, or if
  // the flow had to end a move that went round.
  void Settle();
  // Steps until the battle is in that sub-state. Throws if it stops before.
  void StepUntil(SubState subState);
  void Swap(Coords from, Coords to);
  // The window's items and runes, drawn as above. Every tile without a letter of its own is `_`.
  Drawing Draw() const;

  Match3Sim& game;
  BattleFlow flow;
};

TestBattle BattleOn(const Drawing& drawing, const BattleSetup& setup = {});

// A creature as BattleSetup describes it, in one slot.
CreaturePtr PlainCreature(ColorId color, int slot);

}  // namespace fern
