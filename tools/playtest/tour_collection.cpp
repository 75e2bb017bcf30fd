/*
 * Adds the stops for the detail screen of a creature and for the inventory. Most take a creature
 * out of the veteran's den, chosen for the state it is in, and open one tab of its detail screen.
 * Where the state is not there from the start, the stop makes it first, by dressing, ranking up or
 * adding a creature, since the screen is set up with the creature as it then is.
 */
#include "meta/den.h"
#include "meta/player.h"
#include "meta/wardrobe.h"
#include "playtest/finish_battle.h"
#include "playtest/tour.h"
#include "screens/collection/creature_data_renderer.h"
#include "veteran/veteran.h"

namespace fern {
namespace {

CreaturePtr Owned(CardId cardId) { return GameControl::den->FindCreature(cardId); }

void ShowDetail(Driver& game, CreaturePtr creature, std::string_view button = "btn_bot_abilities") {
  mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(std::move(creature));
  game.Tick();
  // An empty name leaves the screen as it opens.
  if (!button.empty()) game.Tap(button);
}

// Has as many needs as any, and none of them met.
CreaturePtr NeedyCreature() {
  // The projection wakes each creature before its needs are counted, so the whole den is awake
  // afterwards. Of several with equally many needs the first is taken. The den must not be empty,
  // as the result is dereferenced at once.
  CreaturePtr creature = *std::ranges::max_element(GameControl::den->creatures, {}, [](const CreaturePtr& c) {
    c->WakeUp();
    return c->progressIRequisites[0].size();
  });
  // One star below the top, so that there is still a rank to reach.
  creature->SetCategory(CreatureCI::MAX_STARS - 1);
  GameControl::player->SetGems(0);
  return creature;
}

void AddDetailStops(Tour& tour) {
  tour.Add("detail", [](Driver& game) { ShowDetail(game, Owned(VETERAN_FIVE_STAR_CARD)); });
  tour.Add("detail_resting", [](Driver& game) { ShowDetail(game, Owned(VETERAN_RESTING_CARD), "btn_bot_others"); });
  tour.Add("detail_ready", [](Driver& game) { ShowDetail(game, Owned(VETERAN_READY_CARD), "btn_bot_progress"); });
  tour.Add("detail_needs", [](Driver& game) { ShowDetail(game, NeedyCreature(), "btn_bot_progress"); });
  tour.Add("detail_top_rank",
           [](Driver& game) { ShowDetail(game, Owned(VETERAN_FIVE_STAR_CARD), "btn_bot_progress"); });
  tour.Add("detail_where", [](Driver& game) {
    ShowDetail(game, Owned(VETERAN_READY_CARD), "btn_bot_progress");
    game.Tap("progress_item#1");
  });
  tour.Add("detail_clothes", [](Driver& game) {
    Wardrobe::PutOn(CardId::s_lynx_3, EquipmentId::s_lynx_3_lny_panda_keeper);
    ShowDetail(game, Owned(CardId::s_lynx_3), "go_btn_clothes_info");
  });
  tour.Add("detail_in_battle", [](Driver& game) {
    StartBattleOnScreen(JobId::Forest_20, 0);
    game.Wait(1);
    // Set while the battle is on show and before the detail screen opens, so that the way back is
    // the battle.
    mcm->scrBack = ScreenId::Game;
    ShowDetail(game, Owned(VETERAN_READY_CARD), "");
  });
  tour.AddFresh("detail_not_found", [](Driver& game) {
    game.Tick();
    mcm->CloseModal();
    // A fresh install does not own this card, and ShowDetail needs a creature to show, so it has
    // to be added first.
    GameControl::den->AddCreature(CardId::n_bat_1);
    ShowDetail(game, Owned(CardId::n_bat_1), "btn_bot_progress");
    game.Tap("progress_item#1");
  });
}

void AddInventoryStops(Tour& tour) {
  for (const std::string tab : {"items", "packs", "tokens", "bugs"}) {
    // The tab is captured by value, as the stop outlives the loop; it names both the picture and
    // the button, "bugs" giving inventory_bugs and btn_bugs.
    tour.Add("inventory_" + tab, [tab](Driver& game) {
      mcm->SetActive(ScreenId::Inventory);
      game.Tick();
      game.Tap("btn_" + tab);
    });
  }
  tour.AddFresh("inventory_empty", [](Driver& game) {
    game.Tick();
    mcm->CloseModal();
    mcm->SetActive(ScreenId::Inventory);
  });
}

}  // namespace

void AddCollectionStops(Tour& tour) {
  AddDetailStops(tour);
  AddInventoryStops(tour);
}

}  // namespace fern
