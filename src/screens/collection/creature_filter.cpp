/*
 * Chooses and orders the creatures for the collection from the global den, which must exist before
 * any of this is called. List and Notice read the same filter, one to apply it and the other to
 * explain it.
 */
#include "screens/collection/creature_filter.h"

#include <algorithm>

#include "meta/den.h"
#include "meta/game_control.h"

namespace fern {
namespace {

using GameControl::den;

int SortKey(const CreatureCI& creature, int order) {
  switch (order) {
    case CreatureFilter::ORDER_NUMBER: return creature.times;
    case CreatureFilter::ORDER_HP: return creature.GetMaxTotalMP();
    case CreatureFilter::ORDER_ATTACK: return creature.GetForce();
    // Any unknown order falls back to the level.
    default: return creature.GetLevel();
  }
}

}  // namespace

std::vector<RegionId> HabitatChoices() {
  std::vector<RegionId> habitats = den->GetOwnedAnimalsHabitats();
  habitats.insert(habitats.begin(), RegionId::any);
  return habitats;
}

std::set<ColorId> CreatureFilter::AllColors() {
  std::set<ColorId> colors;
  for (const auto& [color, shade] : GameControl::colorDictionary) colors.insert(color);
  return colors;
}

std::set<CreatureFamily> CreatureFilter::AllSpecies() {
  const std::vector<CreatureFamily> owned = den->GetOwnedSpecies();
  return {owned.begin(), owned.end()};
}

std::vector<CreaturePtr> CreatureFilter::List() const {
  std::vector<CreaturePtr> listed;
  for (const CreaturePtr& creature : den->creatures) {
    // Or the bonuses of its last battle would count in the order.
    creature->WakeUp();
    const bool atHome = habitat == RegionId::any || creature->regionId == habitat;
    // An empty set lets nothing through. The species start out empty, so they must be filled, as
    // with AllSpecies, before List can return anything.
    if (atHome && colorIds.contains(creature->color) && species.contains(creature->family)) listed.push_back(creature);
  }
  std::ranges::stable_sort(listed, std::greater(), [this](const CreaturePtr& c) { return SortKey(*c, order); });
  return listed;
}

std::string_view CreatureFilter::Notice() const {
  // Only the first restriction is named: with both a colour and a habitat chosen, the text speaks
  // of the colour.
  if (colorIds != AllColors()) return "FILTERING_BY_COLOR";
  if (habitat != RegionId::any) return "FILTERING_BY_HABITAT";
  if (species != AllSpecies()) return "FILTERING_BY_SPECIES";
  return "";
}

}  // namespace fern
