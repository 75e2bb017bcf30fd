/*
 * Asks one of three questions and, on a yes, does what the question offered. Each public Init
 * function hands the private one an action code with an icon and a text, and ClickedYes later
 * switches on the stored code. Until a question has been set the code is 0, and a yes just closes
 * the window.
 */
#include "shell/dialogs/confirm_renderer.h"

#include <fmt/core.h>

#include "shell/shop_screen.h"

namespace fern {
namespace {

constexpr std::string_view COIN_ICON = "coins";
constexpr std::string_view GEM_ICON = "gems";

void CleanUpIfActive(ScreenId scr) {
  if (mcm->IsActive(scr)) mcm->Get<Screen>(scr)->CleanUp();
}

}  // namespace

void ConfirmRenderer::OnCreate() {
  OnClick("btn_yes", &ConfirmRenderer::ClickedYes);
  OnClick("btn_no", &ConfirmRenderer::ClickedNo);
}

void ConfirmRenderer::Init(int code, std::string_view icon, std::string_view question) {
  action = code;
  img_icon->picture = GameControl::iconsAtlas.Get(icon);
  txt_text->SetText(question);
}

void ConfirmRenderer::InitConfirmNotEnoughGems() {
  Init(GO_TO_SHOP_GEMS, GEM_ICON, GetString("CONFIRM_NOT_ENOUGH_GEMS_GO_STORE"));
}

void ConfirmRenderer::InitConfirmNotEnoughCoins() {
  Init(GO_TO_SHOP_COINS, COIN_ICON, GetString("CONFIRM_NOT_ENOUGH_COINS_GO_STORE"));
}

void ConfirmRenderer::InitConfirmProgressGems(int nGems) {
  // One gem has a sentence of its own without a number. For 5 gems the text is the first part, "5"
  // and the second part in its form for 5, joined by spaces.
  Init(PROGRESS_GEMS, GEM_ICON,
       nGems == 1 ? GetString("CONFIRM_PROGRESS_GEMS_0")
                  : fmt::format("{} {} {}", GetString("CONFIRM_PROGRESS_GEMS_1"), nGems,
                                GetStringByCount("CONFIRM_PROGRESS_GEMS_2", nGems)));
}

void ConfirmRenderer::ClickedYes() {
  mcm->CloseModal();
  switch (action) {
    case PROGRESS_GEMS: mcm->Get<RankUpTarget>(ScreenId::Creature_Detail)->InstantAdvance(); break;
    case GO_TO_SHOP_COINS:
      // A shop that is already open only turns to its coins; no screen is cleaned up or opened.
      if (mcm->IsActive(ScreenId::Shop)) return mcm->Get<ShopScreen>(ScreenId::Shop)->ShowCoins();
      CleanUpIfActive(ScreenId::Objectives);
      GameControl::ShopCoins();
      break;
    case GO_TO_SHOP_GEMS:
      CleanUpIfActive(ScreenId::Creature_Detail);
      GameControl::ShopGems();
      break;
    default: break;
  }
}

void ConfirmRenderer::ClickedNo() { mcm->CloseModal(); }

}  // namespace fern
