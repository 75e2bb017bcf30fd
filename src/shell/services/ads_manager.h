#pragma once

#include <memory>
#include <string_view>

#include "platform/video_service.h"

namespace fern {

// Keeps one rewarded video of each kind ready, and pays for those that are watched to their end.
class MyAdsManager {
 public:
  static constexpr int RWD_PACK = 1;
  static constexpr int RWD_ENERGY = 2;

  void Init();
  // Each replaces its ad with a new one, which starts loading.
  void CreateAndLoadRewardedPackAd();
  void CreateAndLoadRewardedEnergyAd();

  std::shared_ptr<RewardedAd> rewardedAdPack;
  std::shared_ptr<RewardedAd> rewardedAdEnergy;

 private:
  std::shared_ptr<RewardedAd> CreateAndLoadRewardedAd(int kind, std::string_view adUnit);
  void HandleRewardedPackAdClosed();
  void HandleRewardedEnergyAdClosed();
};

namespace GameControl {
inline MyAdsManager* myAdsManager = nullptr;
}

}  // namespace fern
