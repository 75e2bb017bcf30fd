#pragma once

#include "meta/purchases.h"
#include "shell/shell.h"

namespace fern {

// Opens over the briefing when there is no energy to play with, and closes by itself once there is.
class NoEnergyRenderer : public Component {
 public:
  void Init();

  void Buy1EnergyWithCoins() { Buy(Purchases::ONE_ENERGY); }
  void Buy5EnergyWithCoins() { Buy(Purchases::FIVE_ENERGY); }
  void ShowRewardedVideo();
  void Close() { mcm->CloseModal(); }

 private:
  void OnCreate() override;
  void OnTick() override;
  void ShowTimeLeft();
  void Buy(Purchases::EnergyOffer offer);

  Label* txt_next_energy = Bind("txt_next_energy");
  Label* txt_buy_1 = Bind("txt_buy_1");
  Label* txt_buy_5 = Bind("txt_buy_5");
};

}  // namespace fern
