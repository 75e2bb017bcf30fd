#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/board_ids.h"
#include "core/creature_ids.h"
#include "core/world_ids.h"

namespace fern {

struct CreatureCI;
struct Team;
struct DenSaveData;

// The player's creatures, their teams and their clothes. The caller saves what it changes.
class Den {
 public:
  // A card for each slot of a Team; CardId::none is an empty slot.
  using TeamCards = std::array<CardId, 5>;

  // The regions that have a team, in the order of the save file. Every battle is fought by the forest's.
  static constexpr std::array TEAM_REGIONS = {RegionId::forest, RegionId::arid,   RegionId::cold,   RegionId::swamp,
                                              RegionId::jungle, RegionId::pole,   RegionId::desert, RegionId::sea,
                                              RegionId::dummy1, RegionId::dummy2, RegionId::dummy3, RegionId::dummy4,
                                              RegionId::dummy5};
  static constexpr CardId HERO = CardId::s_lynx_3;

  // A new player's den: the hero alone, whose clothes go into the live inventory.
  Den();
  // Touches nothing live. Throws DamagedRecord.
  explicit Den(const DenSaveData& dsd);

  static TeamCards EmptyTeam();

  // Null when the card is not owned. The creature is marked as the player's.
  std::shared_ptr<CreatureCI> FindCreature(CardId cardId) const;
  // Adds one copy of the card and credits the challenges. True when the card was owned already.
  bool AddCreature(CardId cardId);
  bool AddCreature(CardId cardId, const std::vector<ColorId>& usedColors, PositionId side, bool checkChallenges);

  // Both in order of first appearance.
  std::vector<CreatureFamily> GetOwnedSpecies() const;
  std::vector<RegionId> GetOwnedAnimalsHabitats() const;

  std::optional<EquipmentId> WornClothes(CardId cardId) const;
  bool OwnsClothes(CardId cardId, EquipmentId equipmentId) const;

  // Wakes every creature and gives it the active mission's handicap, until ClearMissionBonus.
  void ApplyHabitatHandicap();
  void ClearMissionBonus();

  // A new team that shares the den's creatures.
  Team GetTeam(RegionId regionId) const;
  Team GetDefaultTeam() const;
  Team GetLastActiveTeam() const;
  // Makes the best team for the active job the forest team. False, and no change, if it misses a precondition.
  bool SelectAutoTeam();

  std::map<RegionId, TeamCards> teams;
  std::vector<std::shared_ptr<CreatureCI>> creatures;    // One for each card, in order of acquisition.
  std::map<CardId, std::vector<EquipmentId>> equipment;  // The first piece is worn.
  int maxDifferentCreatures = 0;
};

}  // namespace fern
