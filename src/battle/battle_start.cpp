/*
 * Builds the state a battle begins from and makes it the current game. Start hands a job to Reset,
 * which sets up the base game, then the plane's colours and extra unique items, and fills the
 * board last, once the plane is prepared.
 */
#include "abilities/ability.h"
#include "battle/match3_sim.h"
#include "core/lists.h"
#include "meta/events.h"
#include "meta/game_control.h"
#include "meta/player.h"

namespace fern {
namespace {

constexpr Coords ANYWHERE_ON_THE_LAST_SCREEN{UniqueItem::ANY_COLUMN, UniqueItem::BOTTOM_SCREEN};

// Treats share one entry: two calls raise start by 2 and append two places.
void AddTreat(Plane& plane) {
  UniqueItem* treats = FindIf(plane.uniqueItems, [](const UniqueItem& u) { return u.itemId == ItemId::treat_1; });
  if (!treats) treats = &plane.uniqueItems.emplace_back(UniqueItem{.itemId = ItemId::treat_1});
  treats->startCoords.push_back(ANYWHERE_ON_THE_LAST_SCREEN);
  ++treats->start;
}

}  // namespace

std::shared_ptr<Match3Sim> Match3Sim::Start() { return Start(GameControl::ResetActiveJob()); }

std::shared_ptr<Match3Sim> Match3Sim::Start(std::shared_ptr<Job> job) {
  auto game = std::make_shared<Match3Sim>();
  game->Reset(std::move(job));
  GameControl::game = game;
  // Reached only once Reset has returned, so a job that throws while it is set up costs no energy.
  // The save follows, with the energy already spent.
  GameControl::player->UseEnergy();
  GameControl::SaveToCloud();
  return game;
}

void Match3Sim::Reset(std::shared_ptr<Job> newJob) {
  Game::Reset(std::move(newJob));
  if (activeTask->subType == TaskType::Expand) CountExpandedCells();
  ResetPlaneColors();
  AddUniqueFromEvent();
  AddUniqueFromClothes();
  AddUniqueFromAbilities();
  // Takes a copy of the board and places the unique items, so both must be complete by now.
  InitializeBoard();
  subState = SubState::InitRound;
}

void Match3Sim::ResetPlaneColors() {
  std::vector<ColorId> colors = team.GetColorIds();
  if (IsFight()) {
    for (ColorId color : opponents->GetColorIds()) AddOnce(colors, color);
  }
  plane->AddColors(colors);
}

// Each call adds an entry of its own for one random item; an empty list adds nothing.
void Match3Sim::AddUnique(const std::vector<ItemId>& itemIds) {
  if (itemIds.empty()) return;
  plane->uniqueItems.push_back(
      {.itemId = GameControl::rand.Pick(itemIds), .start = 1, .startCoords = {ANYWHERE_ON_THE_LAST_SCREEN}});
}

void Match3Sim::AddUniqueFromEvent() { AddUnique(EventFactory::GetEventItemsList(EventFactory::GetActive())); }

// An event's clothes bring its items for the rest of the year.
void Match3Sim::AddUniqueFromClothes() {
  for (const auto& [clothes, event] : {std::pair{EquipmentId::s_lynx_3_christmas, EventId::christmas},
                                       std::pair{EquipmentId::s_lynx_3_lny_panda_keeper, EventId::lunar_new_year}}) {
    // While the event is active, AddUniqueFromEvent has already drawn from its list.
    if (team.HeroWears(clothes) && EventFactory::GetActive() != event)
      AddUnique(EventFactory::GetEventItemsList(event));
  }
}

void Match3Sim::AddUniqueFromAbilities() {
  for (const CreatureCI* creature : team.Members()) {
    for (const auto& ability : creature->abilities) {
      if (!ability) continue;
      if (ability->typeId == AbilityTypeId::extra_mp_halloween) AddTreat(*plane);
      if (ability->typeId == AbilityTypeId::put_special_item && creature->cardId == CardId::n_panda_1 &&
          EventFactory::GetActive() != EventId::lunar_new_year) {
        AddUnique(EventFactory::GetEventItemsList(EventId::lunar_new_year));
      }
    }
  }
}

}  // namespace fern
