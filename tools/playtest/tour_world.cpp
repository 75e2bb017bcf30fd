/*
 * Registers the stops for the map, mission paths, shop, packs, offers and gifts. A callback first
 * overwrites the global state that a screen reads, such as the jobs log, the path filter or the
 * shop's stock, and then opens the screen. In the other order the screen would be built from the
 * old values.
 */
#include "meta/jobs_log.h"
#include "meta/player.h"
#include "meta/settings.h"
#include "meta/shop.h"
#include "playtest/tour.h"
#include "shell/shop_screen.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

void ShowPath(MissionId mission) { mcm->SetActive<PathScreen>(ScreenId::Path)->Init(mission); }

void AddMapStops(Tour& tour) {
  tour.Add("map", [](Driver&) { mcm->SetActive(ScreenId::Map); });
  tour.Add("map_locked", [](Driver&) {
    // Replaces the whole list, so of the six missions that get a path stop below, jungle, swamp,
    // cold and pole are not active here.
    GameControl::jobsLog->activeMissions = {MissionId::forest, MissionId::arid};
    mcm->SetActive(ScreenId::Map);
  });
  using enum MissionId;
  // Each callback keeps its own copy of mission, as the loop variable is gone when the callback
  // runs.
  for (const MissionId mission : {forest, arid, jungle, swamp, cold, pole}) {
    tour.Add("path_" + NameOf(mission), [mission](Driver&) { ShowPath(mission); });
  }
  tour.Add("path_new", [](Driver&) {
    // Cuts the log down to a single job without results, the way a path looks at its start.
    GameControl::jobsLog->activeJobs = {std::make_shared<JobInfo>(JobId::Forest_10)};
    ShowPath(forest);
  });
  tour.Add("path_filter", [](Driver& game) {
    GameControl::pathFilter = {ItemId::token_family_default};
    ShowPath(forest);
    game.Wait(1);
  });
}

void AddShopStops(Tour& tour) {
  tour.Add("shop_packs", [](Driver&) { GameControl::ShopPacks(); });
  tour.Add("shop_special", [](Driver&) { GameControl::ShopSpecial(); });
  tour.Add("shop_coins", [](Driver&) { GameControl::ShopCoins(); });
  tour.Add("shop_gems", [](Driver&) { GameControl::ShopGems(); });
  // The largest figures that a save may hold, in the shop and in the home screen's top bar.
  const auto makeRich = [] {
    // Energy and its maximum get the same figure, so the energy is exactly full. The stops below
    // capture makeRich by copy, because this local lambda ends with the function.
    GameControl::player->SetCoins(std::numeric_limits<int>::max());
    GameControl::player->SetGems(std::numeric_limits<int>::max());
    GameControl::player->energy = GameControl::player->maxEnergy = 1'000'000'000;
  };
  tour.Add("shop_largest_figures", [makeRich](Driver&) {
    makeRich();
    GameControl::ShopGems();
  });
  tour.Add("home_largest_figures", [makeRich](Driver&) {
    makeRich();
    mcm->SetActive(ScreenId::Home);
  });
  tour.Add("shop_energy", [](Driver& game) {
    GameControl::ShopEnergy();
    game.Tap("Energy_L2/btn_buy");
  });
  tour.Add("shop_question", [](Driver& game) {
    GameControl::ShopPacks();
    game.Tap("p_forest/btn_buy");
  });
  tour.Add("shop_info", [](Driver& game) {
    GameControl::ShopPacks();
    game.Tap("p_base/btn_info");
  });
  // Puts exactly two entries on the special shelf and leaves no videos available, with the last
  // one watched just now, so p_video appears in its waiting state. The stock is replaced before
  // ShopSpecial shows it. Both Halloween stops use this lambda.
  const auto stockRarities = [](Driver&) {
    GameControl::shop->special = {ShopEntryId::p_halloween, ShopEntryId::p_video};
    GameControl::settings->availableVideos = 0;
    GameControl::settings->lastVideoTime = GameControl::Now();
    GameControl::ShopSpecial();
  };
  tour.Add("shop_halloween", stockRarities);
  tour.Add("shop_halloween_info", [stockRarities](Driver& game) {
    stockRarities(game);
    game.Tap("p_halloween/btn_info");
  });
}

void AddPackStops(Tour& tour) {
  tour.Add("pack", [](Driver&) { OpenPacks({PackId::p_forest}, ScreenId::Home); });
  // Makes a callback for one pack and gives it its own copy of the id. The callback opens the
  // pack, lets half a second pass, taps the middle of the canvas and waits again, so the stop
  // shows the pack after the tap.
  const auto opened = [](PackId pack) {
    return [pack](Driver& game) {
      game.Tick();
      OpenPacks({pack}, ScreenId::Home);
      game.Wait(0.5);
      game.Tap(CANVAS_CENTRE);
      game.Wait(0.5);
    };
  };
  tour.Add("pack_two_cards", opened(PackId::p_video));
  tour.Add("pack_three_cards", opened(PackId::p_jungle));
  tour.Add("pack_five_cards", opened(PackId::p_new_game));
}

}  // namespace

void AddWorldStops(Tour& tour) {
  AddMapStops(tour);
  AddShopStops(tour);
  AddPackStops(tour);
  AddChallengeStops(tour);
  tour.Add("offer", [](Driver&) {
    // Backdates the first login to 43 hours ago before the window is set up, so the offer is
    // worked out for a player of that age.
    GameControl::player->firstLoginTime = GameControl::Now() - Hours{43};
    mcm->ShowModal<OfferWindow>(ScreenId::Offer)->Init(ShopEntryId::Welcome_Offer);
  });
  tour.Add("offer_pack", [](Driver&) { mcm->ShowModal<OfferWindow>(ScreenId::Offer)->Init(ShopEntryId::p_jungle); });
  tour.Add("gifts", [](Driver&) { mcm->ShowModal<GiftWindow>(ScreenId::Daily_Gift)->Init(); });
}

}  // namespace fern
