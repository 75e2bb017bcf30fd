#pragma once

#include "engine/node.h"

namespace fern {

// Centres the node's children in a row of up to `firstRow`, with all the others in a second row under it. A row that
// is too long for the node's width shrinks. Returns the number of rows.
int ArrangeInTwoRows(const Node& parent, int firstRow, Vec2 step);

}  // namespace fern
