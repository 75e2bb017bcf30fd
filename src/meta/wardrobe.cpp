/*
 * Keeps the clothes a creature owns as an ordered list whose front piece is the one worn, so
 * dressing means reordering that list.
 */
#include "meta/wardrobe.h"

#include <algorithm>

#include "core/lists.h"
#include "meta/den.h"
#include "meta/game_control.h"

namespace fern::Wardrobe {

using GameControl::den;

// Asks contains first because at() throws for a creature without a list.
bool HasChoice(CardId cardId) { return den->equipment.contains(cardId) && den->equipment.at(cardId).size() > 1; }

void ChangeClothes(CardId cardId) {
  if (!HasChoice(cardId)) return;
  std::vector<EquipmentId>& clothes = den->equipment.at(cardId);
  std::rotate(clothes.begin(), clothes.begin() + 1, clothes.end());
  GameControl::SaveDen();
}

void PutOn(CardId cardId, EquipmentId equipmentId) {
  if (!den->OwnsClothes(cardId, equipmentId)) return;
  std::vector<EquipmentId>& clothes = den->equipment.at(cardId);
  // Taken out before it goes in front, so the list does not hold the piece twice.
  std::erase(clothes, equipmentId);
  clothes.insert(clothes.begin(), equipmentId);
  GameControl::SaveDen();
  GameControl::SaveToCloud();
}

bool Give(CardId cardId, EquipmentId equipmentId) {
  // The brackets make an empty list for a creature that has none yet.
  if (!AddOnce(den->equipment[cardId], equipmentId)) return false;
  GameControl::SaveDen();
  return true;
}

}  // namespace fern::Wardrobe
