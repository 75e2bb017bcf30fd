/*
 * Runs three modal windows that choose the colours, the families and the sort order of the
 * collection. Each works on its own copy of the choice and redraws its marks from that copy after
 * a tap. The collection's filter is written only on closing, and CloseAndList then rebuilds the
 * list, so the write has to come first. The OK and close buttons share one handler, so both apply
 * the choice.
 */
#include "screens/collection/filter_windows.h"

#include "core/text.h"
#include "meta/den.h"
#include "screens/collection/creatures_renderer.h"
#include "shell/widgets/icons.h"

namespace fern {
namespace {

constexpr int SPECIES_COLUMNS = 5;
constexpr Color SPECIES_ON{10, 10, 200, 255};
constexpr Color SPECIES_OFF{40, 40, 40, 255};
constexpr Color PORTRAIT_OFF{150, 150, 150, 255};
// What the species window needs above and below its buttons.
constexpr float HEAD_ROOM = 130;
constexpr float FOOT_ROOM = 230;

// Each name finds two nodes of the window: "level" gives the button btn_level and the mark
// chk_level.
constexpr std::pair<int, std::string_view> ORDER_NAMES[] = {{CreatureFilter::ORDER_LEVEL, "level"},
                                                            {CreatureFilter::ORDER_NUMBER, "number"},
                                                            {CreatureFilter::ORDER_HP, "hp"},
                                                            {CreatureFilter::ORDER_ATTACK, "attack"}};

CreaturesRenderer& Collection() { return *mcm->Get<CreaturesRenderer>(ScreenId::Creatures); }

void CloseAndList() {
  Collection().RefreshCreatures(0);
  mcm->CloseModal();
}

template <class Member>
void Flip(std::set<Member>& members, Member member) {
  // erase returns how many members it removed, so 0 means that the member was absent and has to go
  // in. Flipping b turns {a, b} into {a}, and flipping it again restores {a, b}.
  if (members.erase(member) == 0) members.insert(member);
}

std::string ButtonOf(ColorId color) { return "btn_" + LowerName(color); }

}  // namespace

void FilterColor::OnCreate() {
  for (const ColorId color : CreatureFilter::AllColors()) OnClick(ButtonOf(color), [this, color] { toggle(color); });
  OnClick("btn_all", &FilterColor::clickedAll);
  OnClick("btn_ok", &FilterColor::close);
  OnClick("btn_close", &FilterColor::close);
}

void FilterColor::init(std::set<ColorId> selected) {
  colorIds = std::move(selected);
  for (const ColorId color : CreatureFilter::AllColors()) {
    node->Need(ButtonOf(color) + "/check")->SetShown(colorIds.contains(color));
  }
}

void FilterColor::toggle(ColorId color) {
  Flip(colorIds, color);
  // init takes its set by value, so the member can be passed to it: the copy is complete before
  // the member is replaced.
  init(colorIds);
}

void FilterColor::close() {
  Collection().filter.colorIds = colorIds;
  CloseAndList();
}

void SpeciesButtonRenderer::Init(CreatureFamily family) {
  species = family;
  node->name = "btn_" + LowerName(family);
  img_family->picture = FamilyIcon(family);
}

void SpeciesButtonRenderer::SetActive(bool active) {
  btn_species->color = active ? SPECIES_ON : SPECIES_OFF;
  img_family->color = active ? Color{} : PORTRAIT_OFF;
  node->Need("check")->SetShown(active);
}

// The button does not switch itself, because one tap can change the others too. The window updates
// its set and then calls SetActive on each button.
void SpeciesButtonRenderer::ToggleActive() { node->InParents<FilterSpecies>()->Toggle(species); }

void FilterSpecies::OnCreate() {
  OnClick("btn_all", &FilterSpecies::SelectAll);
  OnClick("btn_ok", &FilterSpecies::Close);
  OnClick("btn_close", &FilterSpecies::Close);
  pnl_species->columns = ColumnsForShape(SPECIES_COLUMNS);
}

void FilterSpecies::Init(std::set<CreatureFamily> selected) {
  selectedSpecies = std::move(selected);
  pnl_species->DestroyChildren();
  for (const CreatureFamily family : GameControl::den->GetOwnedSpecies()) {
    pnl_species->Spawn<SpeciesButtonRenderer>("prefabs/prf_species")->Init(family);
  }
  // Comes after the spawning, since the height of the grid depends on how many buttons it holds.
  FitWindow();
  UpdateStates();
}

// The window grows with the collection, so that every family has a place.
void FilterSpecies::FitWindow() {
  // Arrange has to run before the grid's size is read.
  pnl_species->Arrange();
  go_window->size.y = HEAD_ROOM + pnl_species->size.y + FOOT_ROOM;
  go_head->position.y = go_window->size.y / 2;
  go_foot->position.y = -go_window->size.y / 2;
  // Makes up for the unequal margins. A grid 600 high gives a window of 130 + 600 + 230 = 960,
  // reaching from 480 to -480. With its centre at 50 the grid spans 350 to -250, which leaves 130
  // above and 230 below.
  pnl_species->position.y = (FOOT_ROOM - HEAD_ROOM) / 2;
}

void FilterSpecies::UpdateStates() {
  for (Node* child : pnl_species->Children()) {
    auto* button = child->Get<SpeciesButtonRenderer>();
    button->SetActive(selectedSpecies.contains(button->species));
  }
}

void FilterSpecies::Toggle(CreatureFamily family) {
  const bool allSelected = selectedSpecies == CreatureFilter::AllSpecies();
  // With A, B and C all selected, a tap on B empties the set and Flip then adds B alone. A second
  // tap on B leaves nothing selected, a state that lasts until another tap or Close.
  if (allSelected) selectedSpecies.clear();
  Flip(selectedSpecies, family);
  UpdateStates();
}

void FilterSpecies::SelectAll() {
  selectedSpecies = CreatureFilter::AllSpecies();
  UpdateStates();
}

void FilterSpecies::Close() {
  if (selectedSpecies.empty()) SelectAll();
  Collection().filter.species = selectedSpecies;
  CloseAndList();
}

void Order::OnCreate() {
  for (const auto& [key, name] : ORDER_NAMES) OnClick("btn_" + std::string(name), [this, key = key] { init(key); });
  OnClick("btn_ok", &Order::close);
  OnClick("btn_close", &Order::close);
}

// Serves both to open the window and to answer a tap. Comparing every row with the choice also
// clears the previous mark.
void Order::init(int chosen) {
  order = chosen;
  for (const auto& [key, name] : ORDER_NAMES) node->Need("chk_" + std::string(name))->SetShown(key == order);
}

void Order::close() {
  Collection().filter.order = order;
  CloseAndList();
}

}  // namespace fern
