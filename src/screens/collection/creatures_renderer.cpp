/*
 * Lists the filtered creatures as a grid of cards, one page at a time. RefreshCreatures does the
 * central work: it takes the filter's list, settles the page, replaces the cards and updates the
 * page buttons and the notice. Buttons and swipes pass it a neighbouring page, while the filter
 * windows receive a copy of the current choice and call back when they close. The page number and
 * the filter live in the screen object, so they outlast the cards.
 */
#include "screens/collection/creatures_renderer.h"

#include <span>

#include "core/lists.h"
#include "screens/collection/filter_windows.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

using Slot = CreatureSlot_Renderer;

constexpr int COLUMNS = 3;
constexpr float PAGE_SWIPE = 100;
constexpr float FILTER_FONT = 56;
constexpr float RUSSIAN_FILTER_FONT = 48;

}  // namespace

// Compares the window's shape with two limits: a usual count of 3 gives 4 from 0.75 upwards, 2
// below 0.5, and 3 between them, 0.5 itself included.
int ColumnsForShape(int usual) { return mcm->sar >= 0.75f ? usual + 1 : mcm->sar < 0.5f ? usual - 1 : usual; }

void CreaturesRenderer::OnCreate() {
  OnClick("btn_home", &CreaturesRenderer::GoHome);
  OnClick("btn_previous_page", &CreaturesRenderer::PreviousPage);
  OnClick("btn_next_page", &CreaturesRenderer::NextPage);
  OnClick("btn_color", &CreaturesRenderer::ShowColorFilter);
  OnClick("btn_habitat", &CreaturesRenderer::ChangeHabitatFilter);
  OnClick("btn_species", &CreaturesRenderer::ShowSpeciesFilter);
  OnClick("btn_order", &CreaturesRenderer::ShowOrderWindow);
  // cols starts at 0 and RefreshCreatures divides by rows * cols, so this has to run before the
  // first listing. The grid gets the same number, which keeps a full page at exactly three rows.
  go_grid->columns = cols = ColumnsForShape(COLUMNS);
}

void CreaturesRenderer::Reset() {
  filter.species = CreatureFilter::AllSpecies();
  // A cloud copy may have brought another den.
  if (!Contains(HabitatChoices(), filter.habitat)) filter.habitat = RegionId::any;
  const bool russian = LanguagesManager::GetSelectedLanguage() == LanguagesManager::RUSSIAN;
  for (const char* label : {"txt_color", "txt_habitat", "txt_species", "txt_order"}) {
    node->Need<Label>(label)->fontSize = russian ? RUSSIAN_FILTER_FONT : FILTER_FONT;
  }
  // Keeps nPage, so a new visit shows the page that was left, provided the list still reaches that
  // far.
  RefreshCreatures();
}

void CreaturesRenderer::RefreshCreatures(int page_number) {
  const std::vector<CreaturePtr> listed = filter.List();
  const int creaturesPerPage = rows * cols;
  // Rounds up: with 9 cards to a page, 10 creatures give (10 + 8) / 9 = 2 pages. An empty list
  // still counts as one page, so that page 0 exists.
  nPages = std::max(1, (Count(listed) + creaturesPerPage - 1) / creaturesPerPage);
  nPage = page_number < nPages ? page_number : 0;
  const int first = nPage * creaturesPerPage;
  // The last page may be short: of 10 creatures, page 1 starts at 9 and takes min(9, 1) = 1. The
  // span only points into the list, so the list must live until the cards are made.
  const auto page = std::span(listed).subspan(first, std::min(creaturesPerPage, Count(listed) - first));

  DestroySlots();
  // The scale comes from this page alone, not from the whole list, so it may differ from page to
  // page.
  const float largest = MaxRelativeSize(page);
  for (const CreaturePtr& creature : page) go_grid->Spawn<Slot>(Slot::PREFAB)->Init(creature, largest, Slot::ALL_DATA);
  go_grid->Arrange();
  RefreshPageButtons();
  RefreshNotice();
}

void CreaturesRenderer::RefreshNotice() {
  spr_habitat->picture = RegionIcon(filter.habitat);
  const std::string_view key = filter.Notice();
  go_notice->SetShown(!key.empty());
  if (!key.empty()) txt_showing->SetKey(key, LetterCase::FirstUpper);
}

void CreaturesRenderer::PreviousPage() {
  if (nPage > 0) RefreshCreatures(nPage - 1);
}

void CreaturesRenderer::NextPage() {
  if (nPage + 1 < nPages) RefreshCreatures(nPage + 1);
}

void CreaturesRenderer::ChangeHabitatFilter() {
  const std::vector<RegionId> habitats = HabitatChoices();
  const auto filterHabitatIdx = std::ranges::find(habitats, filter.habitat) - habitats.begin();
  // Wraps round: with 4 choices, index 3 leads to (3 + 1) % 4 = 0.
  filter.habitat = habitats[(filterHabitatIdx + 1) % Count(habitats)];
  // Asks for the current page number again, whereas the filter windows ask for page 0.
  RefreshCreatures();
}

void CreaturesRenderer::ShowColorFilter() {
  mcm->ShowModal<FilterColor>(ScreenId::Creature_Color_Filter)->init(filter.colorIds);
}

void CreaturesRenderer::ShowSpeciesFilter() {
  mcm->ShowModal<FilterSpecies>(ScreenId::Creature_Species_Filter)->Init(filter.species);
}

void CreaturesRenderer::ShowOrderWindow() { mcm->ShowModal<Order>(ScreenId::Creatures_Order)->init(filter.order); }

void CreaturesRenderer::GoHome() {
  DestroySlots();
  mcm->SetActive(ScreenId::Home);
}

void CreaturesRenderer::OnTick() {
  const Pointer touch = pointer();
  if (touch.onWidget) return;
  if (touch.pressed) selectedCreature = Slot::At(go_grid, touch.position);
  if (!touch.released) return;

  // Negative is a move to the left, which leads onwards: from x 300 to x 150 gives -150, beyond
  // the 100 needed, and so the next page.
  const float swipe = touch.position.x - touch.pressPosition.x;
  if (selectedCreature) {
    selectedCreature->ShowDetail();
  } else if (swipe < -PAGE_SWIPE) {
    NextPage();
  } else if (swipe > PAGE_SWIPE) {
    PreviousPage();
  }
}

}  // namespace fern
