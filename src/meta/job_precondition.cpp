/*
 * Answers two questions about what a job asks: whether a collection of creatures could meet it,
 * and whether a given team does. The base class says no to both, and the subclasses override the
 * answers. The counted kinds share one counting rule and supply just Matches, which tells whether
 * one creature belongs to the kind.
 */
#include "meta/job_precondition.h"

#include <algorithm>

#include "battle/team.h"
#include "meta/game_control.h"

namespace fern {
namespace {

template <typename List>
int CountMatches(const CountedJobPrecondition& precondition, const List& creatures) {
  // Each element is dereferenced, so neither the creatures nor the team's members may hold a null
  // pointer.
  return static_cast<int>(std::ranges::count_if(creatures, [&](const auto& c) { return precondition.Matches(*c); }));
}

}  // namespace

// Passes the team in use to the virtual overload, so the subclass decides. GameControl::team must
// be set by then.
bool JobPrecondition::CheckTeam() const { return CheckTeam(*GameControl::team); }

JobPreconditionCreature::JobPreconditionCreature(ConditionId condId, CardId cId)
    : JobPrecondition(JobPreconditionId::creature), conditionId(condId), cardId(cId) {}

bool JobPreconditionCreature::Possible(const Creatures& cis) const {
  // Just Equals needs the creature to be owned; any other condition counts as possible, even with
  // no creatures.
  return conditionId != ConditionId::Equals ||
         std::ranges::any_of(cis, [this](const CreaturePtr& creature) { return creature->cardId == cardId; });
}

bool JobPreconditionCreature::CheckTeam(const Team& team) const {
  // The team's state picks the one condition that passes: Equals when the creature is in it,
  // Different when it is not.
  return conditionId == (team.IsInTeam(cardId) ? ConditionId::Equals : ConditionId::Different);
}

CountedJobPrecondition::CountedJobPrecondition(JobPreconditionId jpId, ConditionId cId, ConditionId c2Id, int n)
    : JobPrecondition(jpId), conditionId(cId), condition2Id(c2Id), number(n) {}

bool CountedJobPrecondition::Possible(const Creatures& cis) const {
  // The comparison is strict: a number of 2 needs 3 matching creatures. Without MoreThan, nothing
  // is counted and the answer is yes.
  return condition2Id != ConditionId::MoreThan || CountMatches(*this, cis) > number;
}

bool CountedJobPrecondition::CheckTeam(const Team& team) const {
  return conditionId == ConditionId::Equals && condition2Id == ConditionId::MoreThan &&
         CountMatches(*this, team.Members()) > number;
}

JobPreconditionType::JobPreconditionType(ConditionId cId, AbilityTypeId type, ConditionId c2Id, int n)
    : CountedJobPrecondition(JobPreconditionId::type, cId, c2Id, n), type(type) {}

bool JobPreconditionType::Matches(const CreatureCI& creature) const { return creature.type == type; }

JobPreconditionRegion::JobPreconditionRegion(ConditionId cId, RegionId regionId, ConditionId c2Id, int n)
    : CountedJobPrecondition(JobPreconditionId::region, cId, c2Id, n), regionId(regionId) {}

bool JobPreconditionRegion::Matches(const CreatureCI& creature) const { return creature.regionId == regionId; }

JobPreconditionSpecies::JobPreconditionSpecies(ConditionId cId, CreatureFamily cf, ConditionId c2Id, int n)
    : CountedJobPrecondition(JobPreconditionId::species, cId, c2Id, n), family(cf) {}

bool JobPreconditionSpecies::CheckTeam(const Team& team) const {
  // A ban must be settled here, because the counted check accepts Equals alone. The number and the
  // second condition play no part in it.
  if (conditionId == ConditionId::Different) return team.IsInTeam(family) == 0;
  return CountedJobPrecondition::CheckTeam(team);
}

bool JobPreconditionSpecies::Matches(const CreatureCI& creature) const { return creature.family == family; }

}  // namespace fern
