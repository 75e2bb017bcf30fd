/*
 * Draws what a buried token holds. The rarity is settled first, by a roll if the caller left it
 * open, because the families to draw from depend on it. Some regions add families of their own to
 * the basic ones.
 */
#include "battle/token.h"

#include <algorithm>

#include "battle/creature.h"
#include "catalogue/creatures/card_factory.h"
#include "catalogue/creatures/set_factory.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// Out of a thousand.
constexpr int RARE_BELOW = 20;
constexpr int UNCOMMON_BELOW = 220;
// These rolls all lie above the uncommon range, so the legendary token takes its share from the
// common ones alone.
constexpr int REINDEER_ROLLS[] = {320, 460, 580, 700};

constexpr RegionId REGIONS_WITH_OWN_TOKENS[] = {RegionId::jungle, RegionId::arid, RegionId::forest, RegionId::cold};

int RollRarity(RegionId region) {
  const int roll = GameControl::GetRandom(1000);
  // Only those who own the christmas reindeer have a use for its legendary token.
  if (region == RegionId::cold && Contains(REINDEER_ROLLS, roll) &&
      GameControl::den->FindCreature(CardId::n_reindeer_christmas_1)) {
    return CardFactory::RARITY_LEGENDARY;
  }
  // A roll of 19 is rare, 20 and 219 are uncommon, and 220 is common.
  if (roll < RARE_BELOW) return CardFactory::RARITY_RARE;
  return roll < UNCOMMON_BELOW ? CardFactory::RARITY_UNCOMMON : CardFactory::RARITY_COMMON;
}

CreatureFamily DrawFamily(RegionId region, int rarity) {
  // A legendary token has a fixed family, so nothing is drawn.
  if (rarity == CardFactory::RARITY_LEGENDARY) return CreatureFamily::Cervids;
  // A rarity outside the known range is drawn as common.
  if (rarity < CardFactory::RARITY_COMMON || rarity > CardFactory::RARITY_LEGENDARY)
    rarity = CardFactory::RARITY_COMMON;
  std::vector<CreatureFamily> families = SetFactory::GetPossibleTokens(SetId::basic, rarity);
  if (families.empty()) return CreatureFamily::None;
  // The region's families join the basic ones instead of replacing them. A family in both lists is
  // entered twice.
  if (Contains(REGIONS_WITH_OWN_TOKENS, region)) {
    std::ranges::copy(SetFactory::GetPossibleTokens(SetFactory::SetOfRegion(region), rarity),
                      std::back_inserter(families));
  }
  return GameControl::rand.Pick(families);
}

}  // namespace

BuriedToken::BuriedToken(RegionId regionId, int rarity, int x, int y, int width, int height)
    : x(x), y(y), width(width), height(height) {
  this->rarity = rarity == CardFactory::RARITY_RANDOM ? RollRarity(regionId) : rarity;
  // Passes the member, since the parameter of the same name may still be RARITY_RANDOM.
  family = DrawFamily(regionId, this->rarity);
}

}  // namespace fern
