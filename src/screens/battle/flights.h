#pragma once

#include "screens/battle/board_renderer.h"
#include "screens/battle/front_lines.h"
#include "screens/battle/objectives_row.h"

namespace fern {

// Everything that flies over the battle screen.
class Flights : public Component {
 public:
  void Init(BoardRenderer& board, FrontLines& lines, ObjectivesRow& objectives);

  Sequence FlyHit(Hit hit);
  Sequence FlyCollected(CollectedItem collected);
  Sequence FlyFound(MovingReward found);
  Sequence FlyToken(BuriedToken token);
  Sequence Explosion(Vec2 world, float size);

 private:
  // Puts a figure on a cell, at the board's scale.
  void Launch(Node* figure, Coords from);
  // The figure is gone when it arrives, or at once if there is no such objective.
  Sequence FlyToObjective(Node* figure, std::string icon, float gravity);

  BoardRenderer* board_ = nullptr;
  FrontLines* lines_ = nullptr;
  ObjectivesRow* objectives_ = nullptr;
};

}  // namespace fern
