/*
 * Answers questions about a team and applies to its creatures what happens before, during and
 * after a battle. Most methods turn the slots into a list with the empty ones left out, then sum,
 * count or change that list. The slots hold pointers, so even the const methods change the
 * creatures themselves, and a copy of the team sees those changes.
 */
#include "battle/team.h"

#include <algorithm>
#include <functional>

#include "abilities/ability.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"

namespace fern {
namespace {

constexpr int MANA_RUNE_PER_CREATURE = 3;
constexpr int MP_RUNE_HEAL = 100;
constexpr int MP_PER_TURN = -100;

// The front takes the lowest slots, so passing MAX_PLAYING yields just the front line. The raw
// pointers own nothing and must not outlive the creatures.
std::vector<CreatureCI*> Filled(const Team& team, int slots) {
  std::vector<CreatureCI*> filled;
  for (int pos = 0; pos < slots; ++pos) {
    if (team.creatures[pos]) filled.push_back(team.creatures[pos].get());
  }
  return filled;
}

// std::invoke accepts a field such as mp as well as a getter such as GetForce. An empty list sums
// to 0.
template <typename Value>
int Sum(const std::vector<CreatureCI*>& creatures, Value value) {
  int sum = 0;
  for (const CreatureCI* creature : creatures) sum += std::invoke(value, *creature);
  return sum;
}

}  // namespace

int Team::SlotOf(PositionId side) {
  switch (side) {
    case PositionId::left: return LEFT;
    case PositionId::center: return CENTER;
    case PositionId::right: return RIGHT;
    case PositionId::left_back: return LEFT_BACKUP;
    case PositionId::right_back: return RIGHT_BACKUP;
    // Check for -1 before indexing with the result, as AddCreature does.
    default: return -1;
  }
}

// Empties the slot when the den finds no creature, whereas AddCreature then leaves the team as it
// was. pos must be a valid slot, as it is not checked.
void Team::Set(int pos, CardId cId) {
  creatures[pos] = GameControl::den->FindCreature(cId);
  if (creatures[pos]) creatures[pos]->position = pos;
}

void Team::AddCreature(CardId cId) {
  const CreaturePtr creature = GameControl::den->FindCreature(cId);
  if (creature && SlotOf(creature->side) >= 0) creatures[SlotOf(creature->side)] = creature;
}

std::vector<CreatureCI*> Team::Members() const { return Filled(*this, MAX_SIZE); }

std::vector<CreatureCI*> Team::Front() const { return Filled(*this, MAX_PLAYING); }

std::vector<CreatureCI*> Team::LivingFront() const {
  std::vector<CreatureCI*> living = Front();
  std::erase_if(living, [](const CreatureCI* creature) { return !creature->IsAlive(); });
  return living;
}

// TaskFight::GetWinner takes a sum of 0 as the whole front being down, so this must stay limited
// to the front line.
int Team::GetMP() const { return Sum(Front(), &CreatureCI::mp); }

int Team::GetFirtLineMP() const { return Sum(Front(), &CreatureCI::GetMaxTotalMP); }

int Team::GetForce() const { return Sum(LivingFront(), &CreatureCI::GetForce); }

int Team::GetFirstLineSpeed() const { return Sum(Front(), &CreatureCI::GetSpeed); }

std::vector<ColorId> Team::GetColorIds() const {
  std::vector<ColorId> colors;
  for (const CreatureCI* creature : Front()) {
    // AddOnce keeps a colour that two creatures share from being listed twice.
    if (creature->color != ColorId::none) AddOnce(colors, creature->color);
  }
  return colors;
}

bool Team::HasColor(ColorId cId) const {
  for (int pos = 0; pos < MAX_PLAYING; ++pos) {
    if (IsAlive(pos) && creatures[pos]->color == cId) return true;
  }
  return false;
}

// Empty slots are in neither list, so they are no knock-outs: two creatures in front with one
// alive gives 1.
int Team::KOs() const { return Count(Front()) - Count(LivingFront()); }

// An empty slot is not alive either, so a team with no front counts as eliminated even if it has
// backups.
bool Team::IsEliminated() const { return !IsAlive(LEFT) && !IsAlive(CENTER) && !IsAlive(RIGHT); }

bool Team::IsInTeam(CardId cId) const {
  return std::ranges::any_of(creatures, [cId](const CreaturePtr& member) { return member && member->cardId == cId; });
}

int Team::IsInTeam(CreatureFamily family) const {
  return static_cast<int>(std::ranges::count(Members(), family, &CreatureCI::family));
}

// Knocked-out members and backups count towards n too.
bool Team::Has(AbilityTypeId type, int n) const { return std::ranges::count(Members(), type, &CreatureCI::type) >= n; }

bool Team::Has(RegionId regionId, int n) const {
  return std::ranges::count(Members(), regionId, &CreatureCI::regionId) >= n;
}

std::shared_ptr<Ability> Team::ActiveTeamHasAbility(AbilityTypeId type) const {
  // Slot order puts the front line before the backups, so a front creature's ability is found
  // first.
  for (int pos = 0; pos < MAX_SIZE; ++pos) {
    if (!IsAlive(pos)) continue;
    if (AbilityPtr ability = creatures[pos]->HasAbility(type)) return ability;
  }
  return nullptr;
}

bool Team::HeroWears(EquipmentId clothes) const {
  // The hero must be in the team; clothes worn while staying out of it do not count.
  return IsInTeam(Den::HERO) && GameControl::den->WornClothes(Den::HERO) == clothes;
}

void Team::WakeUp() const {
  // Everyone wakes first: a boost is sized by its owner's abilities, which waking rebuilds.
  for (CreatureCI* creature : Members()) creature->WakeUp();
  // Needs the loop above to have finished for the whole team, as each creature reads the abilities
  // of its mates.
  for (CreatureCI* creature : Members()) creature->CheckAttributesModifiers(*this);
}

void Team::ApplyHabitatHandicap() const {
  for (CreatureCI* creature : Members()) creature->ApplyHabitatHandicap();
}

void Team::RefillMp() const {
  for (CreatureCI* creature : Members()) creature->mp = creature->GetMaxTotalMP();
}

void Team::ApplyOpponentAbilities(const Team& opponent) const {
  // Takes in the rival backups as well. Each rival with chill applies its own penalty, so two of
  // them hit the same creature twice.
  for (const CreatureCI* rival : opponent.Members()) {
    const AbilityPtr chill = rival->HasAbility(AbilityTypeId::chill);
    if (!chill) continue;
    for (CreatureCI* creature : Members()) {
      const bool usedToTheCold = creature->regionId == RegionId::cold || creature->regionId == RegionId::pole;
      if (!usedToTheCold) creature->ApplyBonus(-chill->number);
    }
  }
}

// Two living front creatures make the rune worth 3 * 2 = 6.
int Team::GobbleManaRune() const { return MANA_RUNE_PER_CREATURE * Count(LivingFront()); }

void Team::GobblePerkupRune() const {
  for (CreatureCI* creature : LivingFront()) creature->ChangeMP(MP_RUNE_HEAL);
}

// Integer division raises the cost on every second level: -100 at level 1, -200 at 2 and 3, -300
// at 4.
int Team::MoveDrain(int level) { return MP_PER_TURN * (1 + level / 2); }

std::vector<int> Team::DecreaseMP(int level) const {
  std::vector<int> drained;
  for (int pos = 0; pos < MAX_PLAYING; ++pos) {
    if (!IsAlive(pos)) continue;
    // Stops at 0: a creature with 150 MP at level 2 ends at 0, not -50. Its slot is still
    // returned, since it was alive before the drain.
    creatures[pos]->mp = std::max(0, creatures[pos]->mp + MoveDrain(level));
    drained.push_back(pos);
  }
  return drained;
}

void Team::ChangeForBackup(int pos) {
  Clear(pos);
  // The centre has no backup, so its slot just stays empty.
  if (pos != LEFT && pos != RIGHT) return;
  // The front slot was cleared above, so the swap also leaves the backup slot empty and no
  // creature sits in two slots.
  std::swap(creatures[pos], creatures[pos == LEFT ? LEFT_BACKUP : RIGHT_BACKUP]);
  // Keeps the creature's own position in step with its slot, as Set does.
  if (creatures[pos]) creatures[pos]->position = pos;
}

std::vector<CreaturePtr> Team::AddGameXp() const {
  std::vector<CreaturePtr> leveledUp;
  for (const CreaturePtr& creature : creatures) {
    if (creature && creature->AddGameXp()) leveledUp.push_back(creature);
  }
  return leveledUp;
}

void Team::IncPlayed() const {
  for (CreatureCI* creature : Members()) ++creature->played;
}

void Team::incFights() const {
  for (CreatureCI* creature : Members()) ++creature->fights;
}

void Team::IncWins() const {
  for (CreatureCI* creature : Members()) ++creature->wins;
}

void Team::UpdateKOs() const {
  const bool wipedOut = IsEliminated();
  for (CreatureCI* creature : wipedOut ? Members() : Front()) {
    // After a wipe-out, living backups get the rest time as well; otherwise only the front
    // creatures that are down do.
    if (wipedOut || !creature->IsAlive()) creature->endKO = GameControl::Now() + CreatureCI::KO_REST;
  }
}

}  // namespace fern
