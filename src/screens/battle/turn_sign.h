#pragma once

#include "battle/game.h"
#include "screens/battle/front_lines.h"
#include "shell/shell.h"

namespace fern {

// In a fight, a pool of light and a sign on each hand of the side whose turn it is.
class TurnSign : public Component {
 public:
  void Init(const Game& game, const FrontLines& lines);
  void UpdateTurn();

 private:
  const Game* game_ = nullptr;
  const FrontLines* lines_ = nullptr;
};

}  // namespace fern
