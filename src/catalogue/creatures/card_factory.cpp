/*
 * Builds creatures from cards: permanent ones, temporary ones and opponents. The overloads fill in
 * defaults or choose a colour and pass the work on until it reaches the GetNewCreatureCI that
 * takes a level, which alone creates the object. That one sets colour and level, wakes the
 * creature, then settles its side and clothes. Random choices come from GameControl, and the den
 * may be absent, which is checked before it is used. The rest are small lookups for frame colours
 * and the clothes bonus.
 */
#include "catalogue/creatures/card_factory.h"

#include "battle/creature.h"
#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"
#include "meta/inventory.h"

namespace fern::CardFactory {
namespace {

constexpr int MAX_COLOR_DRAWS = 150;
constexpr int CHRISTMAS_CLOTHES_BONUS = 15;

// Not every story character has clothes.
void GiveBasicClothes(CardId cardId) {
  // Clothes are found by name: s_lynx_3 looks for an EquipmentId called s_lynx_3_basic_1. Renaming
  // either enumerator breaks the link without a compile error; the creature then simply gets
  // nothing.
  const auto clothes = TryParseEnum<EquipmentId>(NameOf(cardId) + "_basic_1");
  if (!clothes) return;
  InventoryManager::AddEquipment(*clothes);
  // Replaces whatever the den had noted for this card. Without a den the clothes are still in the
  // inventory.
  if (GameControl::den) GameControl::den->equipment[cardId] = {*clothes};
}

// A story character goes to the centre whatever was asked. For others an unknown side is drawn
// first and only then moved back for support: a support creature with a draw of 0 gets left, then
// left_back. A support creature asked to the centre stays there.
PositionId SideFor(const CreatureCI& ci, PositionId asked) {
  if (ci.sapient) return PositionId::center;
  if (asked == PositionId::unknown) asked = GameControl::GetRandom(2) != 0 ? PositionId::right : PositionId::left;
  if (ci.support && asked == PositionId::right) return PositionId::right_back;
  if (ci.support && asked == PositionId::left) return PositionId::left_back;
  return asked;
}

}  // namespace

CreaturePtr GetNewCreatureCI(CardId cardId, ColorId colorId, int level, bool permanent, PositionId side) {
  auto ci = std::make_shared<CreatureCI>(cardId);
  ci->color = colorId == ColorId::Random ? GetRandomColor() : colorId;
  // Level 1 or lower keeps the level and category that the constructor gave.
  if (level > 1) {
    ci->SetLevel(level);
    // Integer division: with ten levels to a star, level 9 gives 0 and level 25 gives 2.
    ci->category = level / CreatureCI::LEVELS_PER_STAR;
  }
  // The order matters around this call. GetBaseValues makes a waking creature's abilities with its
  // category, so the level is set before; it also fills in sapient and support, which SideFor and
  // the clothes check below read.
  ci->WakeUp();
  ci->side = SideFor(*ci, side);
  if (ci->sapient && permanent) GiveBasicClothes(cardId);
  return ci;
}

CreaturePtr GetNewCreatureCI(CardId cardId, ColorId colorId, bool permanent, PositionId side) {
  return GetNewCreatureCI(cardId, colorId, 1, permanent, side);
}

CreaturePtr GetNewCreatureCI(CardId cardId, PositionId side) {
  return GetNewCreatureCI(cardId, ColorId::Random, true, side);
}

CreaturePtr GetNewCreatureCI(CardId cardId, const std::vector<ColorId>& unavailableColors, PositionId side) {
  if (unavailableColors.empty()) return GetNewCreatureCI(cardId, side);
  ColorId color = GetRandomColor();
  // The draw above counts as the first, so there are 150 at most. If all of them hit unavailable
  // colours, the last one drawn is kept, which also ends the loop when no colour is free.
  for (int draws = 1; draws < MAX_COLOR_DRAWS && Contains(unavailableColors, color); ++draws) color = GetRandomColor();
  return GetNewCreatureCI(cardId, color, true, side);
}

CreaturePtr GetTempCreatureCI(CardId cardId) { return GetTempCreatureCI(cardId, ColorId::Random, PositionId::unknown); }

CreaturePtr GetTempCreatureCI(CardId cardId, ColorId colorId, PositionId side) {
  // Not permanent, so a story character made this way leaves inventory and den alone.
  return GetNewCreatureCI(cardId, colorId, false, side);
}

CreaturePtr GetOpponent(CardId cardId, int level, PositionId side) {
  return GetOpponent(cardId, ColorId::Random, level, Faction::None, side);
}

CreaturePtr GetOpponent(CardId cardId, ColorId colorId, int level, Faction faction, PositionId side) {
  // Opponents are not permanent either: meeting a story character hands the player no clothes.
  CreaturePtr ci = GetNewCreatureCI(cardId, colorId, level, false, side);
  ci->faction = faction;
  return ci;
}

CreaturePtr GetOpponent(CardId cardId, const std::set<ColorId>& usedColors, int level, PositionId side) {
  return GetOpponent(cardId, usedColors, level, Faction::None, side);
}

CreaturePtr GetOpponent(CardId cardId, const std::set<ColorId>& usedColors, int level, Faction faction,
                        PositionId side) {
  // Redraws for as long as the colour is taken, without the cap that the overload for unavailable
  // colours has; this is why the set must leave one free.
  ColorId color = GetRandomColor();
  while (usedColors.contains(color)) color = GetRandomColor();
  return GetOpponent(cardId, color, level, faction, side);
}

// The count is the bound of the draw, so the result can serve directly as an index.
ColorId GetRandomColor() { return COLORS_IN_PLAY[GameControl::GetRandom(Count(COLORS_IN_PLAY))]; }

Color GetColor(int rarity) {
  switch (rarity) {
    case RARITY_UNCOMMON: return COLOR_UNCOMMON;
    case RARITY_RARE: return COLOR_RARE;
    case RARITY_EPIC: return COLOR_EPIC;
    case RARITY_LEGENDARY: return COLOR_LEGENDARY;
    // Takes in RARITY_COMMON as well as RARITY_RANDOM and any other number.
    default: return COLOR_COMMON;
  }
}

int GetClothesBonus(CardId cardId, MissionId missionId) {
  // Card, mission, den and clothes must all fit. The den is tested before WornClothes is called
  // through it.
  const bool dressedForTheCold = cardId == CardId::s_lynx_3 && missionId == MissionId::cold && GameControl::den &&
                                 GameControl::den->WornClothes(cardId) == EquipmentId::s_lynx_3_christmas;
  return dressedForTheCold ? CHRISTMAS_CLOTHES_BONUS : 0;
}

}  // namespace fern::CardFactory
