#pragma once

#include <optional>

#include "battle/battle_flow.h"
#include "screens/battle/board_renderer.h"
#include "screens/battle/front_lines.h"

namespace fern {

// Turns touches into the flow's commands, and asks for a hint when none comes.
class BattleInput {
 public:
  static constexpr float HINT_TIME = 6;

  BattleInput(BattleFlow& flow, BoardRenderer& board, FrontLines& lines) : flow_(flow), board_(board), lines_(lines) {}

  // Once a tick, while nothing covers the battle.
  void Read(const Pointer& pointer);

 private:
  void Press(Vec2 at);
  void Release(Vec2 at);
  void Pick(Vec2 at);
  void TapFigure(Vec2 at);
  void WatchForHint(const Pointer& pointer);

  BattleFlow& flow_;
  BoardRenderer& board_;
  FrontLines& lines_;
  std::optional<Coords> selected_;
  std::optional<Coords> pressed_;  // Where the touch that is going on began, if that was on the board.
  float timeWaiting_ = 0;
};

}  // namespace fern
