#pragma once

#include <optional>

#include "battle/battle_records.h"

namespace fern {

class Game;

// What a swap is expected to bring the side that makes it, before anything falls.
struct AIMove {
  PossibleMove move;
  int points = 0;
  int mana = 0;
  int defeatedOpponents = 0;
  int totalHps = 0;
  int collectFightItems = 0;
};

// Judges swaps, for the computer's side and for the hint. It changes nothing and draws nothing.
class Match3AI {
 public:
  explicit Match3AI(const Game& game) : game_(game) {}

  bool ValidMove(PossibleMove move) const;
  bool CanMove() const;
  // The best swap for the active side; of equals, the lowest and leftmost. Empty when there is none.
  std::optional<AIMove> ChooseMove() const;

 private:
  const Game& game_;
};

}  // namespace fern
