/*
 * Shows the player's stacks of one kind at a time, in pages of a grid that is rebuilt when the tab
 * or the page changes. Reset settles the page size and the tab, then calls the plain FillSlots,
 * which picks the list and hands it to the template of the same name. The template spawns the
 * slots and counts the pages. Nothing here watches the inventory, so a change to it shows with the
 * next fill.
 */
#include "screens/collection/inventory_renderer.h"

#include <fmt/core.h>

#include <array>

#include "core/lists.h"
#include "core/text.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/item_picture.h"
#include "shell/widgets/tabs.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

constexpr float SWIPE_DISTANCE = 40;
constexpr float NARROW_SAR = 0.5f;
// In the order of their buttons.
constexpr std::array TABS{MenuOption::InvItems, MenuOption::InvPacks, MenuOption::InvTokens, MenuOption::InvBugs};

// At most two decimals, and none that is a trailing zero.
std::string WeightText(float weight) {
  // 2.50 becomes 2.5, while 3.00 becomes "3." and then 3. The format always writes a point, which
  // stops the trimming: 100.00 ends as 100, not 1.
  std::string text = fmt::format("{:.2f}", weight);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

template <class Stack, class Amount>
std::vector<Stack> LargestFirst(std::vector<Stack> stacks, Amount Stack::*amount) {
  // The sort works on a copy, so the inventory keeps its own order. Being stable, it leaves equal
  // amounts in that order too.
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
  spr_top->picture = FamilyIcon(token.family);
  txt_owned->SetNumber(token.number);
}

void InventorySlot_View::Init(const PackStack& pack) {
  spr_pack->picture = GameControl::packsAtlas.Get(LowerName(pack.packId));
  txt_owned->SetNumber(pack.number);
  btn_open->SetShown(pack.OpensFromInventory());
  // The handler keeps a copy of the id, not the reference to the stack, because it runs long after
  // this call.
  OnClick("btn_open", [this, packId = pack.packId] { node->InParents<InventoryRenderer>()->OpenPack(packId); });
}

void InventoryRenderer::OnCreate() {
  OnClick("btn_home", &InventoryRenderer::GoHome);
  OnClick("btn_items", &InventoryRenderer::ShowItems);
  OnClick("btn_packs", &InventoryRenderer::ShowPacks);
  OnClick("btn_tokens", &InventoryRenderer::ShowTokens);
  OnClick("btn_bugs", &InventoryRenderer::ShowBugs);
  OnClick("btn_previous_page", &InventoryRenderer::previousPage);
  OnClick("btn_next_page", &InventoryRenderer::nextPage);
}

void InventoryRenderer::Reset() {
  const int rows = mcm->IsTablet() ? 5 : 4;
  const int cols = mcm->sar <= NARROW_SAR ? 3 : 4;
  go_grid->columns = cols;
  // Four rows of four make 16 slots. A window at 0.5 or below has three columns, so 12, and a
  // tablet with four columns has 20.
  maxItemsPage = rows * cols;
  // Whoever has just opened a pack is likely to want the next one.
  selectedOption = std::exchange(openingPack_, false) ? MenuOption::InvPacks : MenuOption::InvItems;
  nPage = 0;
  FillSlots();
}

void InventoryRenderer::OpenPack(PackId packId) {
  // Set before the call, so that it is in place whenever Reset runs next. Reset reads and clears
  // it in one step, so it counts for one return only.
  openingPack_ = true;
  OpenPacks({packId}, ScreenId::Inventory);
}

void InventoryRenderer::ShowTab(MenuOption tab) {
  // A tap on the open tab changes nothing and so keeps the page.
  if (tab == selectedOption) return;
  selectedOption = tab;
  nPage = 0;
  FillSlots();
}

void InventoryRenderer::TurnPage(int step) {
  // With 3 pages, a step of 1 from page 2 gives 3 and is refused. An empty tab has 0 pages, so
  // neither direction passes.
  if (nPage + step < 0 || nPage + step >= nPages) return;
  nPage += step;
  FillSlots();
}

void InventoryRenderer::OnTick() {
  const Pointer touch = pointer();
  const float distance = touch.position.x - touch.pressPosition.x;
  // A move to the left is negative and turns forwards: from x 200 to x 150 gives -50, beyond the
  // 40 needed.
  if (touch.released && std::abs(distance) > SWIPE_DISTANCE) TurnPage(distance < 0 ? 1 : -1);
}

template <class Stack>
void InventoryRenderer::FillSlots(const std::vector<Stack>& stacks) {
  DestroySlots();
  go_none->SetShown(stacks.empty());
  // With 20 stacks and 16 to a page, page 1 runs from 16 to min(20, 32) = 20, which makes four
  // slots and then twelve pockets.
  const int end = std::min(Count(stacks), (nPage + 1) * maxItemsPage);
  for (int k = nPage * maxItemsPage; k < end; ++k) {
    go_grid->Spawn<InventorySlot_View>("prefabs/prf_inventory_slot")->Init(stacks[k]);
  }
  // Empty pockets fill the page up, so that a few things do not lie on a bare sheet.
  while (!stacks.empty() && go_grid->ChildCount() < maxItemsPage) go_grid->Spawn("prefabs/prf_inventory_pocket");
  // Rounds up: 20 stacks give (20 + 15) / 16 = 2 pages, and none give 15 / 16 = 0.
  nPages = (Count(stacks) + maxItemsPage - 1) / maxItemsPage;
}

void InventoryRenderer::FillSlots() {
  const Inventory& inventory = *GameControl::inventory;
  switch (selectedOption) {
    case MenuOption::InvPacks: FillSlots(inventory.packs); break;
    case MenuOption::InvTokens: FillSlots(inventory.tokens); break;
    case MenuOption::InvBugs: FillSlots(LargestFirst(inventory.bugs, &InventoryItem::number)); break;
    default: FillSlots(LargestFirst(inventory.items, &InventoryMaterial::weight)); break;
  }
  // The position in TABS is the number of the button, so InvTokens gives 2.
  SelectTab(*go_tabs, static_cast<int>(std::ranges::find(TABS, selectedOption) - TABS.begin()));
  // Has to follow the fill, which sets nPages.
  UpdatePageButtons();
}

}  // namespace fern
