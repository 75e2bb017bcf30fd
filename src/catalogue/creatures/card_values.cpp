// What a card's catalogue entry gives a creature.

#include "abilities/ability.h"
#include "battle/creature.h"
#include "catalogue/creatures/card_entry.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"

namespace fern::CardFactory {
namespace {

// What the first star costs. The second costs twice as much, the third three times, and so on.
constexpr int FIRST_STAR_GEMS = 1;
constexpr int FIRST_STAR_COINS = 750;
constexpr int FIRST_STAR_TOKENS = 1;
constexpr int FIRST_STAR_COPIES[] = {20, 10, 5, 3, 2};  // From common to legendary.

void AddDefaultRequisites(CreatureCI& ci, const CardEntry& entry) {
  const int rarity = SetFactory::GetRarity(ci.cardId);
  // No pack deals a card without a rarity, so it cannot ask for copies.
  const int copies = rarity == SetFactory::NO_RARITY ? 0 : FIRST_STAR_COPIES[rarity];
  for (int step = 0; step < CreatureCI::MAX_STARS; ++step) {
    const int times = step + 1;
    ci.progressGems[step] = FIRST_STAR_GEMS * times;
    ci.progressCoins[step] = FIRST_STAR_COINS * times;
    ci.progressSpeciesTokens[step] = FIRST_STAR_TOKENS * times;
    ci.progressCopiesNeeded[step] = copies * times;
    for (const auto& [item, weight] : entry.materials) ci.progressIRequisites[step].push_back({item, weight * times});
  }
}

}  // namespace

void GetBaseValues(CreatureCI& ci) {
  const CardEntry* entry = FindCardEntry(ci.cardId);
  if (!entry) return;

  ci.regionId = entry->habitat.value_or(ci.regionId);
  ci.family = entry->family.value_or(ci.family);
  ci.group = entry->group.value_or(ci.group);
  ci.sapient |= entry->sapient;
  ci.support |= entry->support;
  ci.MP0 = entry->mp.value_or(ci.MP0);
  ci.Speed = entry->speed.value_or(ci.Speed);
  ci.Force = entry->force.value_or(ci.Force);
  if (!std::empty(entry->traits)) ci.traits = entry->traits;

  int slot = 0;
  for (const AbilityTypeId kind : entry->abilities) {
    AbilityPtr& ability = ci.abilities.at(slot++);
    ability = std::make_shared<Ability>(kind, ci.category);
    ability->creature = &ci;
  }
  if (!std::empty(entry->materials)) AddDefaultRequisites(ci, *entry);
}

bool HasEntry(CardId cardId) {
  const CardEntry* entry = FindCardEntry(cardId);
  return entry && entry->mp;
}

float getRelativeSize(CardId cardId) {
  const CardEntry* entry = FindCardEntry(cardId);
  return entry ? entry->size : 1;
}

float getCenterOffset(CardId cardId) {
  const CardEntry* entry = FindCardEntry(cardId);
  return entry ? entry->centerOffset : 0;
}

}  // namespace fern::CardFactory
