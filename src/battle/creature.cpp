/*
 * Derives a creature's level, stats and age from what is stored, and prepares it for battle. The
 * level is never stored but worked out from `xp`, and base MP follows from it. WakeUp has to come
 * before the bonuses, since it sets every delta back to 0.
 */
#include "battle/creature.h"

#include <algorithm>
#include <cmath>

#include "abilities/ability.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/missions.h"

namespace fern {

CreatureCI::CreatureCI(CardId cId)
    : CardInstance{.cardId = cId, .born = GameControl::Now()}, sex(GameControl::GetRandom(2)), endKO(born) {}

// Each level is 10 points wider than the last: levels 1 to 4 begin at 0, 10, 30 and 60.
int CreatureCI::NeededXpForLevel(int level) { return level * (level - 1) * XP_WIDTH_INCREASE_PER_LEVEL / 2; }

// NeededXpForLevel, solved for the level.
int CreatureCI::GetLevel() const {
  // Computed in 64 bits because 8 * xp can overflow an int; negative xp counts as 0. For xp 30
  // this gives 24, and (sqrt(25) + 1) / 2 is level 3; for 29 it gives 23, which ends at level 2.
  const int64_t steps = int64_t{8} * std::max(xp, 0) / XP_WIDTH_INCREASE_PER_LEVEL;
  return static_cast<int>((std::sqrt(1.0 + static_cast<double>(steps)) + 1) / 2);
}

bool CreatureCI::AddGameXp() {
  const int before = GetLevel();
  xp += XP_PER_WIN;
  return GetLevel() > before;
}

int CreatureCI::GetBaseMP() const { return MP0 + MP_GAIN_PER_LEVEL * (GetLevel() - 1) + MP_GAIN_PER_STAR * category; }

bool CreatureCI::HasTrait(TraitId trait) const { return Contains(traits, trait); }

std::shared_ptr<Ability> CreatureCI::HasAbility(AbilityTypeId aId) const {
  // Slots may be empty, so the pointer is tested first.
  const AbilityPtr* slot = FindIf(abilities, [aId](const AbilityPtr& held) { return held && held->typeId == aId; });
  return slot ? *slot : nullptr;
}

int CreatureCI::GetDays() const { return static_cast<int>(Whole<Days>(GameControl::Now() - born)); }

int CreatureCI::GetHours() const { return static_cast<int>(Whole<Hours>((GameControl::Now() - born) % Days{1})); }

int CreatureCI::ChangeMP(int incMP) { return mp = std::min(std::max(0, mp + incMP), GetMaxTotalMP()); }

void CreatureCI::AddStar() {
  if (category < MAX_STARS) ++category;
}

void CreatureCI::WakeUp() {
  abilities = {};
  progressGems = progressCoins = progressCopiesNeeded = progressSpeciesTokens = {};
  progressIRequisites = {};
  CardFactory::GetBaseValues(*this);
  ClearAllBonus();
  mp = GetBaseMP();
}

void CreatureCI::ClearAllBonus() { mpDelta = forceDelta = speedDelta = 0; }

void CreatureCI::ApplyBonus(int bonus) {
  // Whole-number division drops fractions: 10 percent of a base speed of 7 adds nothing.
  speedDelta += bonus * GetBaseSpeed() / 100;
  forceDelta += bonus * GetBaseForce() / 100;
  mpDelta += bonus * GetBaseMP() / 100;
}

void CreatureCI::ApplyHabitatHandicap() {
  const MissionId mission = GameControl::activeMissionId;
  // A positive habitat value is cut to 0, so it never strengthens the creature.
  ApplyBonus(std::min(0, MissionFactory::GetMission(mission).HandicapOf(regionId)));
  ApplyBonus(CardFactory::GetClothesBonus(cardId, mission));
}

}  // namespace fern
