/*
 * Runs the window that offers energy for coins or for a video, and counts down to the next free
 * unit. Each tick closes it once the wait is over or energy has arrived by any route.
 */
#include "shell/services/no_energy_renderer.h"

#include <fmt/core.h>

#include "meta/player.h"
#include "shell/battle_screens.h"
#include "shell/dialogs/confirm_renderer.h"
#include "shell/services/ads_manager.h"

namespace fern {
namespace {

using GameControl::myAdsManager;
using GameControl::player;

// Clamped at zero, so a moment already past never shows as negative time.
Duration TimeLeft() { return std::max(player->nextEnergyTime - GameControl::Now(), Duration::zero()); }

}  // namespace

void NoEnergyRenderer::OnCreate() {
  OnClick("btn_buy_1", &NoEnergyRenderer::Buy1EnergyWithCoins);
  OnClick("btn_buy_5", &NoEnergyRenderer::Buy5EnergyWithCoins);
  OnClick("btn_video", &NoEnergyRenderer::ShowRewardedVideo);
  OnClick("btn_close", &NoEnergyRenderer::Close);
}

void NoEnergyRenderer::Init() {
  txt_buy_1->SetNumber(Purchases::ONE_ENERGY.coins);
  txt_buy_5->SetNumber(Purchases::FIVE_ENERGY.coins);
  ShowTimeLeft();
}

void NoEnergyRenderer::OnTick() {
  if (TimeLeft() == Duration::zero() || player->energy > 0) return Close();
  ShowTimeLeft();
}

void NoEnergyRenderer::ShowTimeLeft() {
  const Duration left = TimeLeft();
  txt_next_energy->SetText(
      fmt::format("{}{:02}:{:02}", GetString("NEXT_ENERGY"), Whole<Minutes>(left) % 60, Whole<Seconds>(left) % 60));
}

void NoEnergyRenderer::Buy(Purchases::EnergyOffer offer) {
  // Closing comes first, since a later CloseModal could close the confirmation window opened
  // below.
  Close();
  if (Purchases::BuyEnergy(offer)) {
    mcm->Get<Briefing>(ScreenId::Objectives)->Play();
  } else {
    mcm->ShowModal<ConfirmRenderer>(ScreenId::Confirm)->InitConfirmNotEnoughCoins();
  }
}

// When no video is loaded, the tap only requests a new one, and the player has to tap again to
// watch it.
void NoEnergyRenderer::ShowRewardedVideo() {
  if (myAdsManager->rewardedAdEnergy->IsLoaded()) {
    myAdsManager->rewardedAdEnergy->Show();
  } else {
    myAdsManager->CreateAndLoadRewardedEnergyAd();
  }
}

}  // namespace fern
