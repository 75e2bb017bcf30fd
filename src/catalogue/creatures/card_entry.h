#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "core/ability_id.h"
#include "core/creature_ids.h"
#include "core/item_id.h"
#include "core/world_ids.h"

namespace fern {

// One card of the creature catalogue. A habitat, family, group or stat that is left out is not written to the creature.
struct CardEntry {
  struct Material {
    ItemId item;
    float weight;
  };

  CardId id;
  std::optional<RegionId> habitat;
  std::optional<CreatureFamily> family;
  bool sapient = false;  // A story character: stands in the centre and wears clothes.
  bool support = false;  // Stands behind the front line.
  std::optional<GroupId> group;
  std::optional<int> mp;
  std::optional<int> speed;
  std::optional<int> force;
  std::initializer_list<TraitId> traits;
  std::initializer_list<AbilityTypeId> abilities;  // Two at most.
  std::initializer_list<Material> materials;       // For the first star. A card without any has no rank-up costs.
  float size = 1;                                  // Of the picture, beside other creatures.
  float centerOffset = 0;                          // In widths of the picture, for a long tail.
};

// Null for a card that the catalogue does not list. Of a card entered twice, the first entry.
const CardEntry* FindCardEntry(CardId id);

// The whole catalogue, in the order it is written.
std::span<const CardEntry> CardEntries();

}  // namespace fern
