/*
 * Registers the tour's stops for settings, sign-in, cloud saves, video offers and rating windows,
 * each as a name with a callback that drives the game to one state and leaves it there. Connect,
 * MakeConflict and ConnectToDamagedCopy build the states that several stops share. A stop that
 * alters the local services, the clock or the cloud file does so before the step that is to meet
 * the change, since the tap and the waiting follow at once.
 */
#include <stdexcept>

#include "core/file_store.h"
#include "meta/game_control.h"
#include "meta/player.h"
#include "playtest/short_cuts.h"
#include "playtest/tour.h"
#include "shell/services/login_manager.h"
#include "shell/services/rate_us.h"
#include "shell/services/video_help_renderer.h"

namespace fern {
namespace {

using GameControl::player;

// Opens the settings screen directly, so it works from whichever screen is showing. The tap and
// the wait both happen in here, so a caller must set its service switches first.
void Connect(Driver& game) {
  mcm->SetActive(ScreenId::Settings);
  game.Tap("btn_gp_connect");
  game.Wait(2);
}

// Connects twice. The coins are added between the two, while signed out and after a jump of 100
// days, so the second connection meets a local game that has moved on without the cloud.
void MakeConflict(Driver& game) {
  Connect(game);
  LoginManager::SignOut();
  game.JumpClock(Days{100});
  player->AddCoins(730);
  Connect(game);
}

// A cloud copy cut short, which can be neither read nor compared.
void ConnectToDamagedCopy(Driver& game) {
  // The timestamp line is whole; only the JSON after it breaks off, right behind its first key.
  game.files().Write("cloud/kt_save", "2025-01-01T00:00:00Z\n{\"playerJson\":");
  Connect(game);
  game.Wait(55);
}

void AddSignInStops(Tour& tour) {
  tour.Add("settings", [](Driver& game) { game.Tap("btn_settings"); });
  tour.Add("settings_with_links", [](Driver& game) {
    SetLinks(game);
    game.Tap("btn_settings");
  });
  tour.Add("settings_signed_in", Connect);
  tour.Add("settings_sign_out", [](Driver& game) {
    Connect(game);
    game.Tap("btn_gp_disconnect");
  });
  tour.Add("sign_in", [](Driver& game) {
    game.localServices().games.signIn.silent = true;
    Connect(game);
  });
  tour.Add("sign_in_at_home", [](Driver& game) {
    game.localServices().games.signIn.silent = true;
    LoginManager::SignIn(mcm->go_scr_active);
  });
  tour.Add("sign_in_failed", [](Driver& game) {
    game.localServices().games.signIn.fails = true;
    Connect(game);
  });
  tour.Add("sign_in_failed_after_battle", [](Driver& game) {
    game.localServices().games.signIn.fails = true;
    SpendDailyReward();
    OpenBattle(game, JobId::Forest_20);
    ConcludeBattle(game, true);
    game.Tap("spr_gp");
    game.Wait(1);
  });
  tour.Add("settings_cloud_damaged", ConnectToDamagedCopy);
  tour.Add("settings_cloud_replace", [](Driver& game) {
    ConnectToDamagedCopy(game);
    game.Tap("btn_replace_cloud");
  });
  tour.Add("settings_cloud_late", [](Driver& game) {
    // The read takes 45 to answer. Connect waits 2 and the stop 55 more, 57 in all, so it ends
    // after the delay has run out.
    game.localServices().games.read = {.delay = 45};
    Connect(game);
    game.Wait(55);
  });
  tour.Add("settings_cloud_not_saved", [](Driver& game) {
    game.localServices().games.commit.fails = true;
    Connect(game);
  });
  tour.Add("save_failed", [](Driver& game) {
    // Raises the event itself, so no write has to fail for this.
    GameControl::SaveFailed.Raise();
    game.Tick(2);
  });
  tour.Add("file_damaged", [](Driver& game) {
    GameControl::FileDamaged.Raise();
    game.Tick(2);
  });
  tour.Add("save_conflict", MakeConflict);
  // A copy dated after now, such as one written before the clock was set back, is never taken unasked.
  tour.Add("save_conflict_from_the_future", [](Driver& game) {
    Connect(game);
    LoginManager::SignOut();
    // The fallback holds a line break because substr would throw on the npos that find gives for
    // an empty string. With "\n" the position is 0 and the copy is just a new date with an empty
    // body.
    const std::string copy = game.files().Read("cloud/kt_save").value_or("\n");
    game.files().Write("cloud/kt_save", ToIso8601(game.clock.Now() + Days{3}) + copy.substr(copy.find('\n')));
    Connect(game);
  });
  tour.Add("save_conflict_confirm", [](Driver& game) {
    MakeConflict(game);
    game.Tap("pnl_cloud/btn_keep");
  });
}

void AddOfferStops(Tour& tour) {
  tour.Add("no_energy", [](Driver& game) {
    while (player->CheckEnergy() > 0) player->UseEnergy();
    GameControl::SetActiveJob(JobId::Forest_10);
    mcm->SetActive(ScreenId::Objectives);
    game.Tap("btn_play");
  });
  tour.Add("video_help", [](Driver&) { mcm->ShowModal<VideoHelpRenderer>(ScreenId::Video_Help)->Init(); });
  tour.Add("video_help_christmas", [](Driver& game) {
    // The date must be set before Init, which would otherwise run under the tour's usual clock.
    game.clock.Set(Utc({2025, 12, 25, 12}));
    mcm->ShowModal<VideoHelpRenderer>(ScreenId::Video_Help)->Init();
  });
  tour.Add("updating", [](Driver& game) {
    game.localServices().updates.download.silent = true;
    game.localServices().updates.Announce(24);
    game.Wait(2);
  });
}

}  // namespace

void AddSettingsStops(Tour& tour) {
  AddSignInStops(tour);
  AddOfferStops(tour);
  tour.Add("ask_like", [](Driver&) { mcm->ShowModal<RateUsWindow>(ScreenId::AskLike)->Init(); });
  tour.Add("ask_rate", [](Driver&) { mcm->ShowModal<RateUsWindow>(ScreenId::AskRate)->Init(); });
  tour.Add("ask_suggestion", [](Driver&) { mcm->ShowModal<RateUsWindow>(ScreenId::Suggestions)->Init(); });
}

}  // namespace fern
