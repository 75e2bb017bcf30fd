#pragma once

#include "core/item_id.h"
#include "engine/picture.h"

namespace fern {

// How an item looks off the board: one that takes several steps as it is before the first.
const Picture* ItemPicture(ItemId id);

}  // namespace fern
