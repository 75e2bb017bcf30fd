/*
 * Runs one shop entry from display to purchase. Init stores the entry and derives strId from its
 * id, and the IdHas tests on that string then choose the look, the question and the way to buy. A
 * click on the buy button goes through ShowConfirm, which buys at once, opens the video window or
 * asks first; Buy then reports to the ShopRenderer above this node. Video entries also run a
 * countdown, started from OnTick.
 */
#include "screens/world/shop_entry_renderer.h"

#include <fmt/core.h>

#include "core/text.h"
#include "meta/purchases.h"
#include "meta/settings.h"
#include "screens/world/pack_info_renderer.h"
#include "screens/world/price_tag.h"
#include "screens/world/shop_renderer.h"
#include "shell/dialogs/confirm_renderer.h"
#include "shell/services/video_help_renderer.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

using GameControl::iconsAtlas;
using GameControl::packsAtlas;
using GameControl::settings;
using GameControl::shopAtlas;

}  // namespace

void ShopEntryRenderer::OnCreate() {
  OnClick("btn_buy", &ShopEntryRenderer::ShowConfirm);
  OnClick("btn_yes", &ShopEntryRenderer::ClickedYes);
  OnClick("btn_no", &ShopEntryRenderer::ClickedNo);
  // Not every prefab for an entry has an info button, so it is looked up before a click is bound
  // to it.
  if (node->Find("btn_info")) OnClick("btn_info", &ShopEntryRenderer::ShowInfo);
}

void ShopEntryRenderer::Init(ShopEntry se) {
  pnl_confirm->Hide();
  shopEntry = std::move(se);
  // This must come before DressForHalloween, ShowContent and any click, since IdHas searches
  // strId.
  strId = UpperName(shopEntry.id);
  node->name = NameOf(shopEntry.id);
  if (IdHas("HALLOWEEN")) DressForHalloween();
  ShowContent();

  pnl_confirm->InChildren<PriceTag>()->Show(shopEntry);
  auto* price = btn_buy->InChildren<PriceTag>();
  price->Show(shopEntry);
  node->Need("go_no_price")->SetShown(!price->node->IsShownItself());
  btn_buy->interactable = shopEntry.CanBeChosen();
}

void ShopEntryRenderer::DressForHalloween() {
  btn_buy->picture = iconsAtlas.Get("btn_shop_pink");
  spr_background->picture = shopAtlas.Get("shop_entry_back_2");
  spr_rays->picture = shopAtlas.Get("shop_entry_pink_rays");
  for (const char* ghost : {"spr_deco_1", "spr_deco_2"}) {
    if (Node* decoration = node->Find(ghost)) decoration->Show();
  }
}

void ShopEntryRenderer::ShowContent() {
  // The id decides which amount counts. With COINS in the id and coins at 500, the label reads 500
  // beside an icon; with an amount of 0, the entry gets a pack picture and its translated name
  // instead.
  const int amount = IdHas("COINS") ? shopEntry.coins : IdHas("GEMS") ? shopEntry.gems : shopEntry.energy;
  if (amount > 0) {
    spr_image->picture = iconsAtlas.Get(LowerName(shopEntry.id));
    txt_name->SetNumber(amount);
  } else {
    spr_image->picture = packsAtlas.Get(LowerName(shopEntry.id));
    txt_name->SetText(GetStringFUC(strId));
  }
}

void ShopEntryRenderer::ShowConfirm() {
  // Coins and gems skip the question and go straight to Buy.
  if (IdHas("COINS") || IdHas("GEMS")) return Buy();
  if (IdHas("VIDEO")) {
    if (settings->availableVideos > 0) mcm->ShowModal<VideoHelpRenderer>(ScreenId::Video_Help)->Init();
    return;
  }
  txt_confirm->SetText(GetStringFUC(IdHas("ENERGY_L") ? "CONFIRM_BUY_ENERGY" : "CONFIRM_BUY_PACK"));
  pnl_confirm->Show();
}

void ShopEntryRenderer::ClickedYes() {
  pnl_confirm->Hide();
  Buy();
}

void ShopEntryRenderer::Buy() {
  auto* shop = node->InParents<ShopRenderer>();
  // The drag ends before the purchase, because the list may be rebuilt or covered by another
  // window next.
  shop->EndDrag();
  switch (Purchases::Buy(shopEntry)) {
    case ShopFactory::RESULT_OK:
      shop->UpdateTopBar();
      // Reset empties the list that holds this entry and fills it afresh, so nothing may use the
      // entry after it. The top bar is updated beforehand because the way through OpenPacks does
      // not pass Reset.
      return shopEntry.packs.empty() ? shop->Reset() : OpenPacks(shopEntry.packs, ScreenId::Shop);
    case ShopFactory::RESULT_NOT_ENOUGH_COINS:
      return mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm)->InitConfirmNotEnoughCoins();
    case ShopFactory::RESULT_NOT_ENOUGH_GEMS:
      return mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm)->InitConfirmNotEnoughGems();
    default: return;
  }
}

void ShopEntryRenderer::ShowInfo() { mcm->ShowModal<PackInfoRenderer>(ScreenId::PackInfo)->Init(shopEntry.id); }

void ShopEntryRenderer::OnTick() {
  if (shopEntry.priceUnit != PriceUnit::video || countdown_.IsRunning()) return;
  // The countdown starts only when no video is left, and the check above keeps a second one from
  // starting while it runs.
  if (settings->GetAvailableVideos() == 0) countdown_ = Start(UpdateNextVideoTime(), WhenHidden::Pause);
}

Sequence ShopEntryRenderer::UpdateNextVideoTime() {
  while (settings->TimeToNextVideo() > Duration::zero()) {
    // For 3725 seconds left, the three parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5,
    // shown as 1:02:05.
    const int64_t left = Whole<Seconds>(settings->TimeToNextVideo());
    // The preposition stays with the time, on a line of their own where the card is narrow: "Next video / in 7:59:59".
    txt_name->SetText(
        fmt::format("{}\u00A0{}:{:02}:{:02}", GetStringFUC("NEXT_VIDEO_IN"), left / 3600, left / 60 % 60, left % 60));
    co_await Wait(1);
  }
  settings->GetAvailableVideos();
  GameControl::SaveSettings();
  txt_name->SetText("");
  // The last second of waiting keeps the handle running, so OnTick cannot start a new countdown at
  // once.
  co_await Wait(1);
}

}  // namespace fern
