/*
 * Presents a single shop entry as an offer and buys it on a click. Init may run again for another
 * entry, so it sets every part anew, and the rays start on show.
 */
#include "screens/world/special_offer_renderer.h"

#include "core/text.h"
#include "screens/world/price_tag.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/light_rays.h"

namespace fern {
namespace {

// An empty key yields an empty text and is not looked up.
std::string TextIfAny(const std::string& key) { return key.empty() ? "" : GetStringFUC(key); }

// What has no picture as an offer looks as it does on its shelf.
const Picture* OfferPicture(const ShopEntry& entry) {
  const std::string name = LowerName(entry.id);
  if (const Picture* own = GameControl::shopAtlas.Find(name)) return own;
  return (entry.packs.empty() ? GameControl::iconsAtlas : GameControl::packsAtlas).Get(name);
}

}  // namespace

void SpecialOfferRenderer::OnCreate() {
  OnClick("btn_buy", &SpecialOfferRenderer::ClickedBuy);
  OnClick("btn_dont_buy", &SpecialOfferRenderer::Cancel);
}

void SpecialOfferRenderer::OnShow() { Start(SpinRays(spr_lights)); }

void SpecialOfferRenderer::Init(ShopEntryId shopEntryId) {
  shopEntry = ShopFactory::Get(shopEntryId);
  spr_offer->picture = OfferPicture(shopEntry);
  txt_offer_desc->SetText(TextIfAny(shopEntry.title));
  txt_offer_contents->SetText(TextIfAny(shopEntry.contents));
  node->InChildren<PriceTag>()->Show(shopEntry);
  btn_buy->interactable = shopEntry.IsForSale();

  // The old countdown is stopped first; otherwise two could write to txt_ends_in after a second
  // Init.
  countdown_.Stop();
  // The time appears only for an end still ahead. An entry whose end equals the present moment
  // shows none.
  go_time->SetShown(shopEntry.end > GameControl::Now());
  if (go_time->IsShownItself()) countdown_ = Start(CountDown(txt_ends_in, shopEntry.end));
}

void SpecialOfferRenderer::ClickedBuy() {
  // The window closes before the purchase, whatever its result, so packs open with no offer above
  // them. shopEntry is still read afterwards.
  mcm->CloseModal();
  if (shopEntry.Buy() != ShopFactory::RESULT_OK) return;
  GameControl::UpdateTopBar();
  if (!shopEntry.packs.empty()) OpenPacks(shopEntry.packs, ScreenId::Home);
}

}  // namespace fern
