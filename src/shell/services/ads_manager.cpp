/*
 * Loads a rewarded ad for packs and another for energy, and hooks up what happens when each is
 * earned or closed. Closing an ad starts loading its successor, so the cycle goes on by itself
 * after Init.
 */
#include "shell/services/ads_manager.h"

#include <fmt/core.h>

#include "core/log.h"
#include "meta/player.h"
#include "shell/shell.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

void HandleRewardedAdLoaded() { Log("HandleRewardedAdLoaded event received"); }

// The amount and type are only logged: the reward is one p_video pack, whatever they say.
void HandleUserEarnedPackReward(int amount, const std::string& type) {
  Log(fmt::format("HandleUserEarnedPackReward event received for {} {}", amount, type));
  OpenPacks({PackId::p_video}, ScreenId::Shop);
}

void HandleUserEarnedEnergyReward(int amount, const std::string& type) {
  Log(fmt::format("HandleUserEarnedEnergyReward event received for {} {}", amount, type));
  GameControl::player->GainEnergy();
  GameControl::UpdateTopBar();
}

}  // namespace

void MyAdsManager::Init() {
  // The video service is started before any ad is requested from it.
  services->videos.Start();
  CreateAndLoadRewardedPackAd();
  CreateAndLoadRewardedEnergyAd();
}

void MyAdsManager::CreateAndLoadRewardedPackAd() {
  rewardedAdPack = CreateAndLoadRewardedAd(RWD_PACK, services->deployment.adUnitPack);
}

void MyAdsManager::CreateAndLoadRewardedEnergyAd() {
  rewardedAdEnergy = CreateAndLoadRewardedAd(RWD_ENERGY, services->deployment.adUnitEnergy);
}

// Any kind other than RWD_ENERGY is treated as a pack. The closing callbacks hold a bare `this`,
// so the manager must outlive its ads.
std::shared_ptr<RewardedAd> MyAdsManager::CreateAndLoadRewardedAd(int kind, std::string_view adUnit) {
  std::shared_ptr<RewardedAd> ad = services->videos.CreateAd(adUnit);
  ad->onLoaded = HandleRewardedAdLoaded;
  if (kind == RWD_ENERGY) {
    ad->onRewarded = HandleUserEarnedEnergyReward;
    ad->onClosed = [this] { HandleRewardedEnergyAdClosed(); };
  } else {
    ad->onRewarded = HandleUserEarnedPackReward;
    ad->onClosed = [this] { HandleRewardedPackAdClosed(); };
  }
  // Loading comes last, so that its answer finds the callbacks in place.
  ad->Load();
  return ad;
}

void MyAdsManager::HandleRewardedPackAdClosed() {
  Log("HandleRewardedPackAdClosed event received");
  CreateAndLoadRewardedPackAd();
}

void MyAdsManager::HandleRewardedEnergyAdClosed() {
  Log("HandleRewardedEnergyAdClosed event received");
  CreateAndLoadRewardedEnergyAd();
}

}  // namespace fern
