/*
 * Fills the window about a pack from the id of its shop entry, which yields the text keys and the
 * picture's name; p_halloween alone has a colour and pattern of its own.
 */
#include "screens/world/pack_info_renderer.h"

#include "core/text.h"

namespace fern {
namespace {

constexpr Color INFO_BLUE{1, 40, 105, 255};
constexpr Color INFO_HALLOWEEN_RED{96, 6, 3, 255};

}  // namespace

void PackInfoRenderer::Init(ShopEntryId shopEntryId) {
  // For p_halloween the title's key is SE_P_HALLOWEEN, and the details add _DETAILS to it.
  const std::string key = "SE_" + UpperName(shopEntryId);
  const bool halloween = shopEntryId == ShopEntryId::p_halloween;
  pnl_window->color = halloween ? INFO_HALLOWEEN_RED : INFO_BLUE;
  img_pattern->SetPicture(halloween ? "textures/background_halloween" : "textures/background_animals");
  img_pack->picture = GameControl::packsAtlas.Get(LowerName(shopEntryId));
  txt_title->SetText(GetStringFUC(key));
  txt_details->SetText(GetStringFUC(key + "_DETAILS"));
}

void PackInfoRenderer::OnTick() {
  if (pointer().released) mcm->CloseModal();
}

}  // namespace fern
