#pragma once

#include "engine/node.h"

namespace fern {

// Puts the shown children one under another, each by its height, and makes the node as tall as they are together.
// Every pivot must be halfway up its box.
void StackDown(Node& parent, float gap = 0);

}  // namespace fern
