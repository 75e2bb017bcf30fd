/*
 * Fills a card with its number and the icon named after its id, then spins its rays.
 */
#include "screens/world/card_item_renderer.h"

#include "core/text.h"
#include "shell/widgets/light_rays.h"

namespace fern {

void CardItemRenderer::Init(CardId cid, int number) {
  img_item->picture = GameControl::iconsAtlas.Get(LowerName(cid));
  text_number->SetNumber(number);
  Start(SpinRays(spr_lights));
}

}  // namespace fern
