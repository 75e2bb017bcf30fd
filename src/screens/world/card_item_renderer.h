#pragma once

#include "core/creature_ids.h"
#include "shell/shell.h"

namespace fern {

// The coins or the gems of a pack: "prefabs/prf_card_item".
class CardItemRenderer : public Component {
 public:
  void Init(CardId cid, int number);

 private:
  Sprite* img_item = Bind("img_item");
  Label* text_number = Bind("text_number");
  Node* spr_lights = Bind("spr_lights");
};

}  // namespace fern
