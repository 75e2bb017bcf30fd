/*
 * Looks up an item's picture by name, with the step count from the book added for a multi-step
 * item; an unlisted id uses its bare name.
 */
#include "shell/widgets/item_picture.h"

#include "catalogue/creatures/assets.h"
#include "shell/shell.h"

namespace fern {

const Picture* ItemPicture(ItemId id) {
  const auto entry = Assets::ItemBook().find(id);
  const bool hasSteps = entry != Assets::ItemBook().end() && entry->second.type == ItemType::MultiStep;
  return GameControl::itemsAtlas.Get(hasSteps ? NameOf(id) + "_" + std::to_string(entry->second.nStep) : NameOf(id));
}

}  // namespace fern
