#pragma once

#include <array>
#include <vector>

#include "battle/creature.h"

namespace fern {

// Three creatures in front and a backup behind each flank; any slot may be empty. A copy shares the creatures.
struct Team {
  static constexpr int MAX_SIZE = 5;
  static constexpr int LEFT = 0;
  static constexpr int CENTER = 1;
  static constexpr int RIGHT = 2;
  static constexpr int LEFT_BACKUP = 3;
  static constexpr int RIGHT_BACKUP = 4;
  static constexpr int MAX_PLAYING = 3;
  static constexpr int MAX_BACKUP = 2;

  std::array<CreaturePtr, MAX_SIZE> creatures;

  // The slot of a side, or -1 for `unknown`.
  static int SlotOf(PositionId side);

  // These take the den's creature of the card.
  void Set(int pos, CardId cId);
  void AddCreature(CardId cId);
  void Clear() { creatures = {}; }
  void Clear(int pos) { creatures[pos] = nullptr; }

  // The filled slots, in slot order.
  std::vector<CreatureCI*> Members() const;
  std::vector<CreatureCI*> Front() const;
  std::vector<CreatureCI*> LivingFront() const;
  bool IsAlive(int pos) const { return creatures[pos] && creatures[pos]->IsAlive(); }

  // Of the front line. Force and HasColor leave out the knocked-out.
  int GetMP() const;
  int GetFirtLineMP() const;
  int GetForce() const;
  int GetFirstLineForce() const { return GetForce(); }
  int GetFirstLineSpeed() const;
  std::vector<ColorId> GetColorIds() const;
  bool HasColor(ColorId cId) const;
  int KOs() const;
  bool IsEliminated() const;

  // Of all five slots.
  bool IsInTeam(CardId cId) const;
  int IsInTeam(CreatureFamily family) const;
  bool Has(AbilityTypeId type, int n) const;
  bool Has(RegionId regionId, int n) const;
  // The first such ability of a living creature, or null.
  std::shared_ptr<Ability> ActiveTeamHasAbility(AbilityTypeId type) const;
  // Whether the hero is here and has these clothes on.
  bool HeroWears(EquipmentId clothes) const;

  // Before a battle, in this order.
  void WakeUp() const;
  void ApplyHabitatHandicap() const;
  void RefillMp() const;
  void ApplyOpponentAbilities(const Team& opponent) const;

  // The mana that a mana rune is worth to this team.
  int GobbleManaRune() const;
  void GobblePerkupRune() const;
  // The (negative) MP that a swap costs at a difficulty.
  static int MoveDrain(int level);
  // Takes that from each living front creature and returns their slots.
  std::vector<int> DecreaseMP(int level) const;
  // Empties a front slot, and moves up its backup if it has one.
  void ChangeForBackup(int pos);

  // After a battle. AddGameXp returns the creatures that gained a level.
  std::vector<CreaturePtr> AddGameXp() const;
  void IncPlayed() const;
  void incFights() const;
  void IncWins() const;
  // Sends the knocked-out to rest, and the backups too when the whole front is down.
  void UpdateKOs() const;
};

}  // namespace fern
