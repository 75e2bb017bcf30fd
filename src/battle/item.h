#pragma once

#include "core/anim.h"
#include "core/board_ids.h"
#include "core/item_id.h"

namespace fern {

// Something that can lie on a cell. A block holds its own copy of the item book's entry.
struct Item {
  ItemType type = ItemType::None;
  ItemId id = ItemId::None;
  ColorId colorId = ColorId::none;
  int category = 0;
  AnimationId animation = AnimationId::none;  // A bug's loop.
  int nStep = 0;                              // Removals that a `MultiStep` item still needs.

  bool operator==(const Item&) const = default;

  // Returns the steps left.
  int RemoveSteps(int nSteps);
};

namespace ItemFactory {

// A bug with its animation, or a colourless mana stone; any other id gets no type.
Item GetItem(ItemId itemId);

// The item of a coloured series, such as `msBlue`; `None` for a type that has no series.
ItemId GetItemId(ItemType itemType, ColorId colorId);

}  // namespace ItemFactory
}  // namespace fern
