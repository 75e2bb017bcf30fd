/*
 * Makes the draw for a goldfish: without the outfit there is none, and with it draws 0 to 4 out of
 * 100 succeed.
 */
#include "battle/rewards.h"

#include "battle/team.h"
#include "catalogue/creatures/assets.h"
#include "meta/game_control.h"

namespace fern::RewardFactory {

std::optional<Item> CheckForFish(const Team& team) {
  constexpr int GOLDFISH_PERCENT = 5;
  if (!team.HeroWears(EquipmentId::s_lynx_3_lny_fisherman)) return std::nullopt;
  if (GameControl::GetRandom(100) >= GOLDFISH_PERCENT) return std::nullopt;
  return Assets::ItemOf(ItemId::goldfish);
}

}  // namespace fern::RewardFactory
