#pragma once

#include "engine/node.h"

namespace fern {

// Puts its shown children in rows, `step` apart. The block of cells lies around the grid's position as its `pivot`
// says: centred by default, hanging from it with pivot (0.5, 1).
class GridLayout : public Node {
 public:
  Vec2 step;
  int columns = 0;  // 0: all in one row
  bool centreLastRow = false;

  // Happens by itself at the end of every tick; call it to have the positions and `size` at once.
  void Arrange();

 protected:
  void Settle() override { Arrange(); }

 private:
  std::vector<Node*> cells_;
};

}  // namespace fern
