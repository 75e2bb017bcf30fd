#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "core/ability_id.h"
#include "core/lists.h"

namespace fern {

struct Ability;

// When or how a kind of ability applies. Most board abilities are in no group.
FERN_ENUM(AbilityGroup, None, BeforePlay, Support, Fight, Passive, Tokens);

// The unit in which the help panel shows an ability's strength.
FERN_ENUM(AbilityEffectId, none, all_abilities, coins, force, lines, mana, mana_per_turn, no_progression, sphere,
          pick_items_active, stones, percent, places, speed);

// One value for each number of stars, from none to five.
using PerStar = std::array<int, 6>;

// The speed that a boost of every stat gives for each star of its owner.
inline constexpr int BOOST_SPEED_PER_STAR = 5;

// What the catalogue says about one kind of ability.
struct AbilityType {
  AbilityTypeId id = AbilityTypeId::none;
  std::vector<AbilityGroup> groups;
  PerStar activation{};  // Mana that a use costs.
  PerStar nPicks{};      // Cells or targets of a use.
  PerStar number{};      // Strength, in the unit of `effect`.
  AbilityEffectId effect = AbilityEffectId::none;
  SubState returnState = SubState::None;  // Where the battle resumes after a use.
  std::string icon;                       // A picture of its own, for the few kinds that have one.

  bool IsIn(AbilityGroup group) const { return Contains(groups, group); }

  // Which columns the help panel has to show.
  bool HasActivationCost() const;
  bool HasPicks() const;
  bool HasNumber() const;
};

namespace AbilityTypeFactory {

// A kind without an entry costs nothing and takes one pick.
AbilityType GetType(AbilityTypeId id);
// Whether the catalogue lists the kind, even with no price.
bool HasEntry(AbilityTypeId id);

// The path of the ability's icon. Two kinds have an icon for each colour of their owner.
std::string GetAbilitySprite(const Ability& ability);

}  // namespace AbilityTypeFactory
}  // namespace fern
