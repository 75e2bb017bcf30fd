/*
 * Shows one section of the shop at a time, driven by the SECTIONS table. Reset clears the list,
 * checks the player's energy, colours the tabs, creates an entry for each id on the chosen shelf
 * and refreshes the counters. The tabs do not call Reset themselves: LeaveFor clears the list and
 * hands over to a GameControl function. ShopEntryRenderer calls back into Reset and UpdateTopBar
 * after a purchase.
 */
#include "screens/world/shop_renderer.h"

#include "core/lists.h"
#include "core/text.h"
#include "meta/player.h"
#include "meta/shop.h"
#include "screens/world/shop_entry_renderer.h"

namespace fern {
namespace {

using GameControl::player;

constexpr std::string_view PACK_ENTRY = "prefabs/prf_shop_entry";
constexpr std::string_view CURRENCY_ENTRY = "prefabs/prf_shop_coins_gems";
constexpr std::string_view VIDEO_ENTRY = "prefabs/prf_shop_video";

struct Section {
  MenuOption option;
  std::string_view title;
  // A pointer to a member of Shop, so the table can be constant while the shelf is read from the
  // current shop in Reset.
  std::vector<ShopEntryId> Shop::*shelf;
  std::string_view prefab;
  std::string_view tab;
};
constexpr Section SECTIONS[] = {
    {MenuOption::ShopPacks, "SHOP_PACKS", &Shop::packs, PACK_ENTRY, "btn_packs"},
    {MenuOption::ShopSpecial, "SHOP_SPECIAL", &Shop::special, PACK_ENTRY, "btn_special"},
    {MenuOption::ShopCoins, "COINS", &Shop::coins, CURRENCY_ENTRY, "btn_coins"},
    {MenuOption::ShopGems, "GEMS", &Shop::diamonds, CURRENCY_ENTRY, "btn_gems"},
    {MenuOption::ShopEnergy, "ENERGY", &Shop::energy, CURRENCY_ENTRY, "btn_energy"},
};

const Section* SectionOf(MenuOption option) {
  // None is what selectedOption holds before a section has been chosen, and it opens the packs.
  if (option == MenuOption::None) option = MenuOption::ShopPacks;
  return FindIf(SECTIONS, [option](const Section& section) { return section.option == option; });
}

}  // namespace

void ShopRenderer::OnCreate() {
  OnClick("btn_home", &ShopRenderer::goHome);
  OnClick("btn_packs", &ShopRenderer::ShowPacks);
  OnClick("btn_special", &ShopRenderer::ShowSpecial);
  OnClick("btn_coins", &ShopRenderer::ShowCoins);
  OnClick("btn_gems", &ShopRenderer::ShowGems);
  OnClick("btn_energy", &ShopRenderer::ShowEnergy);
}

void ShopRenderer::Reset(MenuOption so) {
  selectedOption = so;
  DestroySlots();
  // Nobody should pay for a point that has come due already.
  player->CheckEnergy();

  const Section* section = SectionOf(so);
  for (const Section& each : SECTIONS) {
    // Addresses are compared, so SectionOf must return a pointer into SECTIONS and not to a copy.
    node->Need<Button>(each.tab)->SetPicture(&each == section ? "ui/square_orange" : "ui/square_blue");
  }
  // An option without a row in the table leaves every tab blue, the title as it was and the list
  // empty.
  if (section) {
    txt_section->SetText(ToUpper(GetString(section->title)));
    for (const ShopEntryId id : (*GameControl::shop).*section->shelf) {
      // The video entry has its own prefab, whichever shelf it stands on.
      Node* entry = pnl_shop->Add(id == ShopEntryId::p_video ? VIDEO_ENTRY : section->prefab);
      entry->Get<ShopEntryRenderer>()->Init(ShopFactory::Get(id));
    }
  }
  go_empty->SetShown(pnl_shop->slots.empty());
  UpdateTopBar();
}

void ShopRenderer::UpdateTopBar() {
  txt_coins->SetText(GameControl::ShortStringCoins());
  txt_gems->SetText(GameControl::ShortString(player->GetGems()));
  txt_energy->SetText(GameControl::ShortString(player->energy));
  GameControl::UpdateTopBar();
}

void ShopRenderer::LeaveFor(void (*section)()) {
  DestroySlots();
  section();
}

void ShopRenderer::goHome() {
  DestroySlots();
  mcm->SetActive(ScreenId::Home);
}

}  // namespace fern
