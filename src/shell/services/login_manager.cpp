#include "shell/services/login_manager.h"

#include "core/log.h"
#include "meta/settings.h"
#include "shell/battle_screens.h"
#include "shell/home/home_renderer.h"
#include "shell/services/cloud_save_system.h"

namespace fern {
namespace {

using GameControl::gpCSS;
using GameControl::settings;

constexpr float RISE_AT_HOME = 240;

constexpr double PAW_STEP_SECONDS = 0.04;
constexpr float PAW_STEP_DEGREES = 4.021239f;
constexpr int PAW_STEPS = 2250;  // 90 seconds.
constexpr int PAW_STEPS_PER_DOT = 25;
constexpr int MOST_DOTS = 3;

constexpr int POLLS_PER_SECOND = 15;
constexpr int SETTLE_SECONDS = 10;

Sequence WaitUntil(bool (*done)(), int seconds) {
  for (int polls = seconds * POLLS_PER_SECOND; polls > 0; --polls) {
    co_await Wait(1.0 / POLLS_PER_SECOND);
    if (done()) break;
  }
}

bool IsDownloadedOrLate() { return gpCSS->downloaded || gpCSS->WaitIsOver(); }

}  // namespace

void NoGPRenderer::Init() {
  const bool inShop = mcm->IsActive(ScreenId::Shop) || mcm->IsActive(ScreenId::Shop2);
  txt_explanation->SetKey(inShop ? "NO_GP_HELP_SHOP" : "NO_GP_HELP", LetterCase::FirstUpper);
  txt_bye->SetShown(!inShop);
}

void NoGPRenderer::OnTick() {
  if (pointer().released) Destroy();
}

bool LoginManager::CanSignIn() { return !(pnl_login && pnl_login->connectingGP) && !services->games.IsAuthenticated(); }

void LoginManager::SignIn(Node* screen) {
  if (!CanSignIn()) return;
  pnl_login.Destroy();
  gpCSS.reset();
  pnl_login = screen->Spawn<LoginManager>("prefabs/prf_login");
  pnl_login->Init();
}

void LoginManager::SignOut() {
  pnl_login.Destroy();
  gpCSS.reset();
  services->games.SignOut();
  settings->gamesServiceActivated = false;
  GameControl::SaveSettings();
}

void LoginManager::Init() {
  if (mcm->IsActive(ScreenId::Home)) node->position.y += RISE_AT_HOME;
  connectingGP = true;
  spr_window->Show();
  rotatingPawCoroutine = Start(ShowRotatingPaw(), WhenHidden::Pause);
  services->games.Authenticate(Guard([this](bool success) { AuthenticateCompleted(success); }));
}

Sequence LoginManager::ShowRotatingPaw() {
  for (int step = 1; step <= PAW_STEPS; ++step) {
    spr_connecting->rotation += PAW_STEP_DEGREES;
    std::string text = GetStringFUC("CONNECTING");
    for (int dots = step / PAW_STEPS_PER_DOT % (MOST_DOTS + 1); dots > 0; --dots) text += " . ";
    txt_connecting->SetText(text);
    co_await Wait(PAW_STEP_SECONDS);
  }
  Log("--- fin del bucle, timeout restante = 0");
}

void LoginManager::AuthenticateCompleted(bool success) {
  connectingGP = false;
  rotatingPawCoroutine.Stop();
  spr_window->Hide();
  if (!success) return node->Spawn<NoGPRenderer>("prefabs/prf_no_gp")->Init();
  gpCSS = std::make_shared<GPG_CloudSaveSystem>();
  gpCSS->LoadFromCloud();
  Start(WaitForLoadingFromCloud(false));
}

void LoginManager::OnShow() {
  if (!gpCSS || gpCSS->settled || gpCSS->late || refreshing_) return;
  // The wait went on while the screen was away; only a copy that came within it is compared.
  if (gpCSS->readFailed || (!gpCSS->downloaded && gpCSS->WaitIsOver())) return gpCSS->GiveUpReading();
  Start(WaitForLoadingFromCloud(true));
}

Sequence LoginManager::WaitForLoadingFromCloud(bool resumed) {
  co_await WaitUntil(IsDownloadedOrLate, static_cast<int>(GPG_CloudSaveSystem::READ_WAIT.count()));
  if (!gpCSS->downloaded) gpCSS->GiveUpReading();
  if (gpCSS->downloaded) {
    settings->gamesServiceActivated = true;
    GameControl::SaveSettings();
    gpCSS->ProcessCloudData();
    // The window that asks brings the screen back itself.
    if (gpCSS->conflict) co_return;
    // A copy that was taken is shown in the same tick, before a tap can reach one of the discarded creatures.
    if (!gpCSS->settled) co_await WaitUntil(GPG_CloudSaveSystem::IsSettled, SETTLE_SECONDS);
  }
  // A screen that was shown anew knows of the sign-in already.
  if (gpCSS->settled || !resumed) RefreshScreen();
}

void LoginManager::RefreshScreen() {
  // Showing the screen anew must not begin the wait anew.
  refreshing_ = true;
  if (mcm->IsActive(ScreenId::Home)) {
    // A wait that came to nothing is no reason to close the player's window.
    const bool disturbs = mcm->IsModalOpen() && !gpCSS->settled;
    if (!mcm->Get<HomeRenderer>(ScreenId::Home)->splash && !disturbs) mcm->SetActive(ScreenId::Home);
  } else if (mcm->IsActive(ScreenId::Settings)) {
    mcm->SetActive(ScreenId::Settings);
  } else if (mcm->ModalId() == ScreenId::Result_OK) {
    mcm->ShowModal<WonWindow>(ScreenId::Result_OK)->Reset(false);
  }
  refreshing_ = false;
}

}  // namespace fern
