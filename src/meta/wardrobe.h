#pragma once

#include "core/creature_ids.h"

// The clothes of the story creatures. Every change is saved.
namespace fern::Wardrobe {

bool HasChoice(CardId cardId);
// Goes on to the next outfit; the one that was worn comes last.
void ChangeClothes(CardId cardId);
// Wears a piece that the creature owns, and uploads.
void PutOn(CardId cardId, EquipmentId equipmentId);
// Adds a piece without putting it on. False when it was owned already.
bool Give(CardId cardId, EquipmentId equipmentId);

}  // namespace fern::Wardrobe
