// What the passive abilities of a team's members do for one another.

#include <variant>

#include "abilities/ability.h"
#include "abilities/ability_type.h"
#include "battle/team.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/missions.h"

namespace fern {
namespace {

using enum AbilityTypeId;

// Added to a panda's MP while the hero is in the team and wears the matching clothes.
constexpr int PANDA_KEEPER_MP = 150;

// Which attributes a boost raises; Receive turns each value into changes to the creature's deltas.
enum class Gain { Mp, Force, Speed, Everything };
struct Everyone {};

// One rule: the ability that triggers it, what it raises and which creatures it reaches. The type
// held in `whom` selects the matching Is overload.
struct Boost {
  AbilityTypeId ability;
  Gain gain;
  std::variant<Everyone, CreatureFamily, RegionId, TraitId> whom;
};

// Searched by ability, and the search stops at the first match, so a second row for the same
// ability would have no effect. Rows with RegionId::none reach creatures that have no region, not
// all creatures; Everyone does that.
constexpr Boost BOOSTS[] = {
    {boost_domestic, Gain::Everything, RegionId::none},
    {boost_horned, Gain::Everything, TraitId::horned},
    {boost_fliers, Gain::Everything, TraitId::flyer},
    {extra_force, Gain::Force, Everyone{}},
    {extra_mp, Gain::Mp, Everyone{}},
    {extra_speed, Gain::Speed, Everyone{}},
    {extra_mp_canids, Gain::Mp, CreatureFamily::Canids},
    {extra_mp_felids, Gain::Mp, CreatureFamily::Felines},
    {extra_mp_lizards, Gain::Mp, CreatureFamily::Lizards},
    {extra_mp_rodents, Gain::Mp, CreatureFamily::Rodents},
    {extra_mp_serpentes, Gain::Mp, CreatureFamily::Serpentes},
    {extra_mp_seals, Gain::Mp, CreatureFamily::Seals},
    {extra_mp_simians, Gain::Mp, CreatureFamily::Simians},
    {extra_mp_arid, Gain::Mp, RegionId::arid},
    {extra_mp_cold, Gain::Mp, RegionId::cold},
    {extra_mp_desert, Gain::Mp, RegionId::desert},
    {extra_mp_domestics, Gain::Mp, RegionId::none},
    {extra_mp_forest, Gain::Mp, RegionId::forest},
    {extra_mp_jungle, Gain::Mp, RegionId::jungle},
    {extra_mp_pole, Gain::Mp, RegionId::pole},
    {extra_mp_swamp, Gain::Mp, RegionId::swamp},
    {extra_mp_semiaquatic, Gain::Mp, TraitId::semiaquatic},
    {extra_mp_fantastics, Gain::Mp, TraitId::fantastic},
    {extra_mp_halloween, Gain::Mp, TraitId::halloween},
    {extra_mp_horned, Gain::Mp, TraitId::horned},
    {extra_mp_nocturnal, Gain::Mp, TraitId::nocturnal},
    {extra_mp_winged, Gain::Mp, TraitId::flyer},
    {extra_speed_canids, Gain::Speed, CreatureFamily::Canids},
    {extra_speed_felids, Gain::Speed, CreatureFamily::Felines},
};

// One overload for each alternative of Boost::whom. A new alternative needs its own, or the
// std::visit in Receive will not compile.
bool Is(const CreatureCI&, Everyone) { return true; }
bool Is(const CreatureCI& creature, CreatureFamily family) { return creature.family == family; }
bool Is(const CreatureCI& creature, RegionId habitat) { return creature.regionId == habitat; }
bool Is(const CreatureCI& creature, TraitId trait) { return creature.HasTrait(trait); }

bool IsPlayingAtThePole() {
  // The job is tested first, so the mission's region is looked up only while a job is active.
  return GameControl::activeJob && MissionFactory::GetRegionId(GameControl::activeMissionId) == RegionId::pole;
}

// Applies one ability of a teammate to `creature`. ownerStars is the category of the teammate that
// has the ability, not of the receiver.
void Receive(CreatureCI& creature, const Ability& ability, int ownerStars) {
  // This ability has no row in BOOSTS, because it depends on where the battle takes place as well
  // as on the team.
  if (ability.typeId == polar_welcome && IsPlayingAtThePole()) creature.ApplyBonus(ability.number);

  const Boost* boost = FindIf(BOOSTS, [&](const Boost& entry) { return entry.ability == ability.typeId; });
  // An ability without a row, or one meant for other creatures, changes nothing here.
  if (!boost || !std::visit([&](auto whom) { return Is(creature, whom); }, boost->whom)) return;
  switch (boost->gain) {
    case Gain::Mp: creature.mpDelta += ability.number; break;
    case Gain::Force: creature.forceDelta += ability.number; break;
    case Gain::Speed: creature.speedDelta += ability.number; break;
    // Only the MP part uses the ability's number. With number 50 and an owner of category 3, the
    // creature gains 50 MP, 3 force and 3 times BOOST_SPEED_PER_STAR in speed.
    case Gain::Everything:
      creature.mpDelta += ability.number;
      creature.forceDelta += ownerStars;
      creature.speedDelta += BOOST_SPEED_PER_STAR * ownerStars;
      break;
  }
}

}  // namespace

// Adds to the deltas rather than setting them, so running it twice without a reset in between
// would count the boosts twice. Team::WakeUp calls it once per member, after all have woken.
void CreatureCI::CheckAttributesModifiers(const Team& team) {
  const bool isPanda = cardId == CardId::n_panda_1 || family == CreatureFamily::Redpandas;
  if (isPanda && team.HeroWears(EquipmentId::s_lynx_3_lny_panda_keeper)) mpDelta += PANDA_KEEPER_MP;

  for (const CreatureCI* mate : team.Members()) {
    // Compares cards, so a creature gets nothing from its own abilities, nor from a mate with the
    // same card.
    if (mate->cardId == cardId) continue;
    for (const AbilityPtr& ability : mate->abilities) {
      // The list may hold null entries.
      if (ability) Receive(*this, *ability, mate->category);
    }
  }
}

}  // namespace fern
