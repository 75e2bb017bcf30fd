/*
 * Puts together the shell's share of the tour: AddShellStops takes in the home and settings stops,
 * then adds those for a video, the leaderboards and two confirm windows.
 */
#include "playtest/tour.h"
#include "shell/dialogs/confirm_renderer.h"

namespace fern {
namespace {

void AddServiceStops(Tour& tour) {
  tour.Add("video", [](Driver& game) {
    const auto ad = services->videos.CreateAd(services->deployment.adUnitEnergy);
    ad->Load();
    game.Tick();
    ad->Show();
    game.Wait(1.5);
  });
  tour.Add("leaderboards", [](Driver& game) {
    // The callback ignores the outcome; the wait gives the sign-in time to finish before the
    // scores are reported and the boards shown.
    services->games.Authenticate([](bool) {});
    game.Wait(1);
    services->games.ReportScore(services->deployment.leaderboardMatches, 8421);
    services->games.ReportScore(services->deployment.leaderboardMatches4, 1260);
    services->games.ShowLeaderboards();
  });
}

}  // namespace

void AddShellStops(Tour& tour) {
  AddHomeStops(tour);
  AddSettingsStops(tour);
  AddServiceStops(tour);
  tour.Add("confirm_coins",
           [](Driver&) { mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm)->InitConfirmNotEnoughCoins(); });
  tour.Add("confirm_rank_up",
           [](Driver&) { mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm)->InitConfirmProgressGems(12); });
}

}  // namespace fern
