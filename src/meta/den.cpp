/*
 * Keeps the player's creatures, teams and clothes. The teams hold only card ids; GetTeam looks
 * each one up with FindCreature and hands out the shared creatures themselves, so a change made
 * through a team is a change to the den. AddCreature takes in a card and passes the credit for it
 * on to Challenges.
 */
#include "meta/den.h"

#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/challenges.h"

namespace fern {
namespace {

constexpr int NEW_DEN_CAPACITY = 20;

}  // namespace

Den::Den() : maxDifferentCreatures(NEW_DEN_CAPACITY) {
  creatures.push_back(CardFactory::GetNewCreatureCI(HERO, PositionId::center));
  // Yields s_lynx_3_basic_1 for s_lynx_3, so the enum needs a member of that name for the hero.
  equipment[HERO] = {ParseEnum<EquipmentId>(NameOf(HERO) + "_basic_1")};
  for (const RegionId region : TEAM_REGIONS) {
    // Each region needs its entry, even with the hero alone, as GetTeam reads teams with at, which
    // throws on a missing key.
    teams[region] = EmptyTeam();
    teams[region][Team::CENTER] = HERO;
  }
}

Den::TeamCards Den::EmptyTeam() {
  TeamCards cards;
  // A std::array of enums declared like this starts with indeterminate values, so the fill is what
  // makes the slots empty.
  cards.fill(CardId::none);
  return cards;
}

CreaturePtr Den::FindCreature(CardId cardId) const {
  const CreaturePtr* found = FindIf(creatures, [cardId](const CreaturePtr& c) { return c->cardId == cardId; });
  if (!found) return nullptr;
  (*found)->owner = 1;
  return *found;
}

bool Den::AddCreature(CardId cardId) { return AddCreature(cardId, {}, PositionId::unknown, true); }

bool Den::AddCreature(CardId cardId, const std::vector<ColorId>& usedColors, PositionId side, bool checkChallenges) {
  CreaturePtr creature = FindCreature(cardId);
  const bool owned = creature != nullptr;
  if (owned) {
    ++creature->times;
  } else {
    creature = creatures.emplace_back(CardFactory::GetNewCreatureCI(cardId, usedColors, side));
    // The starting team does not count as new animals.
    if (checkChallenges && Count(creatures) > Team::MAX_SIZE) Challenges::CreditNewAnimal();
  }
  // Credited for repeats too, and even when checkChallenges is false; only the new-animal credit
  // depends on that flag.
  Challenges::CreditSpecies(creature->family);
  return owned;
}

std::vector<CreatureFamily> Den::GetOwnedSpecies() const {
  std::vector<CreatureFamily> families;
  for (const CreaturePtr& creature : creatures) AddOnce(families, creature->family);
  return families;
}

std::vector<RegionId> Den::GetOwnedAnimalsHabitats() const {
  std::vector<RegionId> habitats;
  for (const CreaturePtr& creature : creatures) AddOnce(habitats, creature->regionId);
  return habitats;
}

std::optional<EquipmentId> Den::WornClothes(CardId cardId) const {
  const auto entry = equipment.find(cardId);
  if (entry == equipment.end() || entry->second.empty()) return std::nullopt;
  return entry->second.front();
}

bool Den::OwnsClothes(CardId cardId, EquipmentId equipmentId) const {
  const auto entry = equipment.find(cardId);
  return entry != equipment.end() && Contains(entry->second, equipmentId);
}

void Den::ApplyHabitatHandicap() {
  for (const CreaturePtr& creature : creatures) {
    creature->WakeUp();
    creature->ApplyHabitatHandicap();
  }
}

void Den::ClearMissionBonus() {
  for (const CreaturePtr& creature : creatures) creature->ClearAllBonus();
}

Team Den::GetTeam(RegionId regionId) const {
  Team team;
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    team.creatures[slot] = FindCreature(teams.at(regionId)[slot]);
    // Written into the shared creature, so building another region's team renumbers a creature
    // that both teams hold.
    if (team.creatures[slot]) team.creatures[slot]->position = slot;
  }
  return team;
}

Team Den::GetDefaultTeam() const { return GetTeam(RegionId::forest); }

Team Den::GetLastActiveTeam() const { return GetDefaultTeam(); }

}  // namespace fern
