// How the den picks a team for the active job.

#include <algorithm>

#include "battle/job.h"
#include "battle/team.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/job_precondition.h"

namespace fern {
namespace {

// How good the creature would be in the slot of its side.
int Merit(const CreatureCI& creature, int slot, bool fight) {
  if (slot == Team::RIGHT_BACKUP) return creature.GetLevel();
  const bool inFront = slot < Team::MAX_PLAYING;
  return inFront && fight ? creature.Force : creature.GetMaxTotalMP();
}

// Among equals, the one that came to the den first. Null when none fits.
CreaturePtr BestFor(int slot, const std::vector<CreaturePtr>& creatures, bool fight) {
  CreaturePtr best;
  for (const CreaturePtr& creature : creatures) {
    const bool fits = Team::SlotOf(creature->side) == slot && (slot < Team::MAX_PLAYING || creature->support);
    if (fits && (!best || Merit(*creature, slot, fight) > Merit(*best, slot, fight))) best = creature;
  }
  return best;
}

Team BestTeam(const Job& job, const std::vector<CreaturePtr>& creatures) {
  Team team;
  for (const auto& precondition : job.preconditions) {
    const auto* wanted = dynamic_cast<const JobPreconditionCreature*>(precondition.get());
    if (wanted && wanted->conditionId == ConditionId::Equals) team.AddCreature(wanted->cardId);
  }
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    if (!team.creatures[slot]) team.creatures[slot] = BestFor(slot, creatures, job.HasFight());
  }
  return team;
}

}  // namespace

bool Den::SelectAutoTeam() {
  const Job& job = *GameControl::activeJob;
  if (!std::ranges::all_of(job.preconditions, [&](const auto& p) { return p->Possible(creatures); })) return false;

  // Rank the creatures as they would be on this mission.
  ApplyHabitatHandicap();
  const Team team = BestTeam(job, creatures);
  ClearMissionBonus();
  if (!std::ranges::all_of(job.preconditions, [&](const auto& p) { return p->CheckTeam(team); })) return false;

  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    teams[RegionId::forest][slot] = team.creatures[slot] ? team.creatures[slot]->cardId : CardId::none;
  }
  return true;
}

}  // namespace fern
