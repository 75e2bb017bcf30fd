#pragma once

#include <memory>
#include <vector>

#include "core/ability_id.h"
#include "core/creature_ids.h"
#include "core/world_ids.h"

namespace fern {

struct CreatureCI;
struct Team;

FERN_ENUM(JobPreconditionId, None, ability, creature, type, region, species);
FERN_ENUM(ConditionId, None, Different, Equals, MoreThan, LessThan);

// What a job asks of the team. A Job holds them by shared_ptr.
struct JobPrecondition {
  using Creatures = std::vector<std::shared_ptr<CreatureCI>>;

  explicit JobPrecondition(JobPreconditionId jpId) : jobPreconditionId(jpId) {}
  virtual ~JobPrecondition() = default;

  // Whether some team of these creatures could meet it.
  virtual bool Possible(const Creatures&) const { return false; }
  virtual bool CheckTeam(const Team&) const { return false; }
  // For the team in use.
  bool CheckTeam() const;

  JobPreconditionId jobPreconditionId;
};

struct JobPreconditionCreature : JobPrecondition {
  JobPreconditionCreature(ConditionId condId, CardId cId);

  using JobPrecondition::CheckTeam;
  bool Possible(const Creatures& cis) const override;
  bool CheckTeam(const Team& team) const override;

  ConditionId conditionId;
  CardId cardId;
};

// Asks for more than `number` creatures of some kind.
struct CountedJobPrecondition : JobPrecondition {
  CountedJobPrecondition(JobPreconditionId jpId, ConditionId cId, ConditionId c2Id, int n);

  using JobPrecondition::CheckTeam;
  bool Possible(const Creatures& cis) const override;
  bool CheckTeam(const Team& team) const override;
  virtual bool Matches(const CreatureCI& creature) const = 0;

  ConditionId conditionId;
  ConditionId condition2Id;
  int number;
};

struct JobPreconditionType : CountedJobPrecondition {
  JobPreconditionType(ConditionId cId, AbilityTypeId type, ConditionId c2Id, int n);

  bool Matches(const CreatureCI& creature) const override;

  AbilityTypeId type;
};

struct JobPreconditionRegion : CountedJobPrecondition {
  JobPreconditionRegion(ConditionId cId, RegionId regionId, ConditionId c2Id, int n);

  bool Matches(const CreatureCI& creature) const override;

  RegionId regionId;
};

// With ConditionId::Different it bans the family instead.
struct JobPreconditionSpecies : CountedJobPrecondition {
  JobPreconditionSpecies(ConditionId cId, CreatureFamily cf, ConditionId c2Id, int n);

  using JobPrecondition::CheckTeam;
  bool CheckTeam(const Team& team) const override;
  bool Matches(const CreatureCI& creature) const override;

  CreatureFamily family;
};

}  // namespace fern
