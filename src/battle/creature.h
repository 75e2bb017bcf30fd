#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/loot.h"
#include "core/ability_id.h"
#include "core/board_ids.h"
#include "core/creature_ids.h"
#include "core/time.h"
#include "core/world_ids.h"

namespace fern {

struct Ability;
struct Team;

FERN_ENUM(AttributeId, mp, force, critical, speed);
FERN_ENUM(AttributeChangeReasonId, none, hit, move, poison, recharge);
FERN_ENUM(CreatureState, None, Berserk, Paralyzed, Poisoned);

// A change to show over a creature's figure.
struct AttributeChange {
  AttributeId attributeId = AttributeId::mp;
  AttributeChangeReasonId reasonId = AttributeChangeReasonId::none;
  float change = 0;
};

// What every owned card has.
struct CardInstance {
  CardId cardId = CardId::none;
  Instant born;
  int times = 1;     // Copies owned.
  int category = 0;  // Stars.
};

// One creature, owned by the player or fielded against them. Each stat is a catalogue base, plus a permanent boost,
// plus a delta that lasts until the next WakeUp.
struct CreatureCI : CardInstance {
  static constexpr int MAX_STARS = 5;
  static constexpr int LEVELS_PER_STAR = 10;
  static constexpr int MAX_ABILITIES = 2;
  static constexpr int XP_WIDTH_INCREASE_PER_LEVEL = 10;
  static constexpr int XP_PER_WIN = 10;
  static constexpr int MP_GAIN_PER_STAR = 55;
  static constexpr int MP_GAIN_PER_LEVEL = 5;
  static constexpr int FORCE_GAIN_PER_STAR = 1;
  static constexpr int SPEED_GAIN_PER_STAR = 1;
  static constexpr Minutes KO_REST{240};  // How long a knock-out rests.

  // Born now, with its sex drawn. The catalogue's values come with WakeUp.
  explicit CreatureCI(CardId cId);

  ColorId color = ColorId::Blue;
  bool sapient = false;  // A story character: stands in the centre and wears clothes.
  GroupId group = GroupId::actual;
  CreatureFamily family = CreatureFamily::None;
  PositionId side = PositionId::unknown;
  RegionId regionId = RegionId::none;
  int sex = 0;
  int xp = 0;
  int dummy = 0;
  Faction faction = Faction::Player;
  bool support = false;  // Stands on a back side.
  std::vector<TraitId> traits;
  AbilityTypeId type = AbilityTypeId::none;  // Its role.
  std::vector<CreatureState> states;
  Instant endKO;  // When its rest after a knock-out ends.

  int MP0 = 0;
  int permanentMPBoost = 0;
  int mpDelta = 0;
  int mp = 0;
  int Speed = 0;
  int permanentSpeedBoost = 0;
  int speedDelta = 0;
  int Force = 0;
  int permanentForceBoost = 0;
  int forceDelta = 0;

  int played = 0;
  int fights = 0;
  int wins = 0;
  int owner = 0;     // 1 once the den has handed it out.
  int position = 0;  // Its slot in the team.
  std::array<std::shared_ptr<Ability>, MAX_ABILITIES> abilities;

  // What the step from k stars to k + 1 costs.
  std::array<int, MAX_STARS> progressGems{};
  std::array<int, MAX_STARS> progressCoins{};
  std::array<int, MAX_STARS> progressCopiesNeeded{};
  std::array<int, MAX_STARS> progressSpeciesTokens{};
  std::array<std::vector<InventoryMaterial>, MAX_STARS> progressIRequisites;

  static int NeededXpForLevel(int level);
  static int XpWidth(int level) { return XP_WIDTH_INCREASE_PER_LEVEL * level; }
  int GetLevel() const;
  void SetLevel(int level) { xp = NeededXpForLevel(level); }
  // Every win is worth the same to a creature. Tells whether it gained a level.
  bool AddGameXp();

  int GetBaseMP() const;
  int GetMaxTotalMP() const { return GetBaseMP() + permanentMPBoost + mpDelta; }
  int GetBaseForce() const { return Force + FORCE_GAIN_PER_STAR * category; }
  int GetForce() const { return GetBaseForce() + permanentForceBoost + forceDelta; }
  int GetBaseSpeed() const { return Speed + SPEED_GAIN_PER_STAR * category; }
  int GetSpeed() const { return GetBaseSpeed() + permanentSpeedBoost + speedDelta; }
  ColorId GetColor() const { return color; }
  bool IsAlive() const { return mp > 0; }
  bool HasTrait(TraitId trait) const;
  std::shared_ptr<Ability> HasAbility(AbilityTypeId aId) const;

  // Its age, as whole days and the hours beyond them.
  int GetDays() const;
  int GetHours() const;

  // Keeps `mp` between 0 and the maximum, and returns it.
  int ChangeMP(int incMP);
  void AddStar();
  void SetCategory(int stars) { category = stars; }

  // Takes stats, abilities and costs afresh from the catalogue and drops every delta.
  void WakeUp();
  void ClearAllBonus();
  // Adds a percentage of each base stat to its delta.
  void ApplyBonus(int bonus);
  // The active mission's penalty for its habitat, then the bonus of its clothes.
  void ApplyHabitatHandicap();
  // The boosts that its team mates' passive abilities give it.
  void CheckAttributesModifiers(const Team& team);
};

using CreaturePtr = std::shared_ptr<CreatureCI>;

}  // namespace fern
