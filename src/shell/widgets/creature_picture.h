#pragma once

#include <algorithm>
#include <optional>

#include "catalogue/creatures/card_factory.h"
#include "core/creature_ids.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace fern {

struct CreatureCI;

// The component of the <creature-picture> widget. Tails and wings are layers of their own, so a body alone won't do.
class CreaturePicture : public Component {
 public:
  Sprite* const spr_move_back = Bind("spr_move_back");
  Sprite* const body = Bind("body");
  Sprite* const eyes = Bind("eyes");
  Sprite* const spr_move = Bind("spr_move");
  Sprite* const spr_clothes = Bind("spr_clothes");

  // At rest. Fills the widget whatever the card's relative size.
  void Show(CardId cardId, std::optional<EquipmentId> clothes = {});
  // In the clothes that the den has it wear.
  void Show(const CreatureCI& ci);

  // Lets the eyes blink and the moving parts flick now and then, until the next Show.
  void BringToLife();

 private:
  void StartFlicking(Sprite* layer, const Picture* flicked, float shortestRest);
  Sequence Flick(Sprite* layer, const Picture* flicked, float rest);

  std::string name_;
};

// The size of the largest of the creatures, which the others are drawn in proportion to. Empty places count for
// nothing.
template <class Creatures>
float MaxRelativeSize(const Creatures& creatures, float atLeast = 0) {
  for (const auto& creature : creatures) {
    if (creature) atLeast = std::max(atLeast, CardFactory::getRelativeSize(creature->cardId));
  }
  return atLeast;
}

// What the species is called: "n_dog_1" and "n_dog_2" share the text of N_DOG.
std::string CreatureName(CardId cardId);

}  // namespace fern
