#include "screens/collection/inventory_renderer.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/text.h"
#include "shell/widgets/item_picture.h"
#include "shell/widgets/tabs.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

constexpr float SWIPE_DISTANCE = 40;
constexpr float NARROW_SAR = 0.5f;

// At most two decimals, and none that is a trailing zero.
std::string WeightText(float weight) {
  std::string text = fmt::format("{:.2f}", weight);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

template <class Stack, class Amount>
std::vector<Stack> LargestFirst(std::vector<Stack> stacks, Amount Stack::*amount) {
  std::ranges::stable_sort(stacks, std::greater{}, amount);
  return stacks;
}

}  // namespace

void InventorySlot_View::Init(const InventoryMaterial& item) {
  spr_item->picture = ItemPicture(item.itemId);
  txt_owned->SetText(WeightText(item.weight));
}

void InventorySlot_View::Init(const InventoryItem& bug) {
  spr_item->picture = ItemPicture(bug.itemId);
  txt_owned->SetNumber(bug.number);
}

void InventorySlot_View::Init(const InventoryToken& token) {
  const char rarity = std::to_string(token.rarity).front();
  spr_item->picture = GameControl::itemsAtlas.Get(fmt::format("token_{}_{}", LowerName(token.type), rarity));
  spr_top->picture = GameControl::iconsAtlas.Get("family_" + LowerName(token.family));
  txt_owned->SetNumber(token.number);
}

void InventorySlot_View::Init(const PackStack& pack) {
  spr_pack->picture = GameControl::packsAtlas.Get(LowerName(pack.packId));
  txt_owned->SetNumber(pack.number);
  btn_open->SetShown(pack.OpensFromInventory());
  OnClick("btn_open", [this, packId = pack.packId] { node->InParents<InventoryRenderer>()->OpenPack(packId); });
}

void InventoryRenderer::OnCreate() {
  OnClick("btn_home", &InventoryRenderer::GoHome);
  OnClick("btn_items", [this] { ShowTab(Tab::InvItems); });
  OnClick("btn_packs", [this] { ShowTab(Tab::InvPacks); });
  OnClick("btn_tokens", [this] { ShowTab(Tab::InvTokens); });
  OnClick("btn_bugs", [this] { ShowTab(Tab::InvBugs); });
  OnClick("btn_previous_page", [this] { TurnPage(-1); });
  OnClick("btn_next_page", [this] { TurnPage(1); });
}

void InventoryRenderer::Reset() {
  const int rows = mcm->IsTablet() ? 5 : 4;
  const int cols = mcm->sar <= NARROW_SAR ? 3 : 4;
  go_grid->columns = cols;
  maxItemsPage = rows * cols;
  // Whoever has just opened a pack is likely to want the next one.
  selectedOption = std::exchange(openingPack_, false) ? Tab::InvPacks : Tab::InvItems;
  nPage = 0;
  FillSlots();
}

void InventoryRenderer::OpenPack(PackId packId) {
  openingPack_ = true;
  OpenPacks({packId}, ScreenId::Inventory);
}

void InventoryRenderer::ShowTab(Tab tab) {
  if (tab == selectedOption) return;
  selectedOption = tab;
  nPage = 0;
  FillSlots();
}

void InventoryRenderer::TurnPage(int step) {
  if (nPage + step < 0 || nPage + step >= nPages) return;
  nPage += step;
  FillSlots();
}

void InventoryRenderer::OnTick() {
  const Pointer touch = pointer();
  const float distance = touch.position.x - touch.pressPosition.x;
  if (touch.released && std::abs(distance) > SWIPE_DISTANCE) TurnPage(distance < 0 ? 1 : -1);
}

template <class Stack>
void InventoryRenderer::FillSlots(const std::vector<Stack>& stacks) {
  DestroySlots();
  go_none->SetShown(stacks.empty());
  const int end = std::min(Count(stacks), (nPage + 1) * maxItemsPage);
  for (int k = nPage * maxItemsPage; k < end; ++k) {
    go_grid->Spawn<InventorySlot_View>("prefabs/prf_inventory_slot")->Init(stacks[k]);
  }
  nPages = (Count(stacks) + maxItemsPage - 1) / maxItemsPage;
}

void InventoryRenderer::FillSlots() {
  const Inventory& inventory = *GameControl::inventory;
  switch (selectedOption) {
    case Tab::InvItems: FillSlots(LargestFirst(inventory.items, &InventoryMaterial::weight)); break;
    case Tab::InvPacks: FillSlots(inventory.packs); break;
    case Tab::InvTokens: FillSlots(inventory.tokens); break;
    case Tab::InvBugs: FillSlots(LargestFirst(inventory.bugs, &InventoryItem::number)); break;
  }
  SelectTab(*go_tabs, static_cast<int>(selectedOption));
  UpdatePageButtons();
}

void InventoryRenderer::UpdatePageButtons() {
  go_page->SetShown(nPages > 1);
  txt_page->SetText(fmt::format("{}/{}", nPage + 1, nPages));
  btn_previous_page->SetShown(nPage > 0);
  btn_next_page->SetShown(nPage < nPages - 1);
}

}  // namespace fern
