/*
 * Counts down an item's steps, and maps ids to items and coloured series to ids. GetItemId builds
 * an enumerator's name from a prefix and the colour's name and parses it, so renaming a colour or
 * an ItemId breaks the link without a compile error.
 */
#include "battle/item.h"

#include <algorithm>

namespace fern {

// Stores the new count as well as returning it, and stops at 0: with 2 steps left, removing 3
// leaves 0.
int Item::RemoveSteps(int nSteps) { return nStep = std::max(0, nStep - nSteps); }

namespace ItemFactory {

Item GetItem(ItemId itemId) {
  using enum ItemId;
  const auto bug = [itemId](AnimationId animation) {
    return Item{.type = ItemType::MovingAnimal, .id = itemId, .animation = animation};
  };
  switch (itemId) {
    case spider_1: return bug(AnimationId::spider_1);
    // These two are still MovingAnimal items, only without a loop to play.
    case spider_2:
    case spider_3: return bug(AnimationId::none);
    case butterfly_morpho: return bug(AnimationId::butterfly_morpho);
    case butterfly_monarch: return bug(AnimationId::butterfly_monarch);
    case bee: return bug(AnimationId::bee);
    case wasp: return bug(AnimationId::wasp);
    case scarab_golden: return bug(AnimationId::scarab_golden);
    case msBlue:
    case msCyan:
    case msGreen:
    case msMagenta:
    case msOrange:
    case msRed:
    case msViolet:
    case msYellow: return {.type = ItemType::ManaStone, .id = itemId};
    default: return {.id = itemId};
  }
}

ItemId GetItemId(ItemType itemType, ColorId colorId) {
  // The prefix "ms" and a colour named Blue make msBlue.
  const auto named = [colorId](const char* prefix) { return ParseEnum<ItemId>(prefix + NameOf(colorId)); };
  switch (itemType) {
    case ItemType::ManaStone: return named("ms");
    case ItemType::ManaCrystal: return named("crystal");
    case ItemType::ManaDust: return named("dust_");
    case ItemType::MagicRawPotion: return named("rawPotion");
    case ItemType::PotionEnergy: return named("CPeBasic_");
    default: return ItemId::None;
  }
}

}  // namespace ItemFactory
}  // namespace fern
