#pragma once

#include "shell/shell.h"

namespace fern {

// The strip with the player's level, energy, coins and gems. There is one, which the screens pass around.
class TopBarManager : public Component {
 public:
  // Where a flying coin lands, in the world.
  Vec2 CoinPosition() const { return go_coin->WorldPosition(); }

 private:
  void OnCreate() override;
  void OnShow() override { Refresh(); }
  void OnHide() override;

  void Refresh();
  void ArrangeButtons();
  void OnCoinsChange();
  void OnGemsChange();
  void OnMaxEnergyChange();
  void OnButton(std::string_view button, void (*action)());
  Sequence UpdateEnergyTime();
  Sequence CoinSparkle();

  Node* go_counters = Bind("go_counters");
  Node* btn_player = Bind("btn_player");
  Node* btn_energy = Bind("btn_energy");
  Node* btn_gems = Bind("btn_gems");
  Node* btn_coins = Bind("btn_coins");
  Label* txt_player_level = Bind("txt_player_level");
  Label* txt_energy = Bind("txt_energy");
  Label* txt_coins = Bind("txt_coins");
  Label* txt_gems = Bind("txt_gems");
  Node* go_coin = Bind("go_coin");
  Sprite* go_coin_sparkle = Bind("go_coin_sparkle");

  const float largestScale_ = go_counters->scale.x;
  std::vector<Notification::Subscription> subscriptions_;
  SequenceHandle countdown_;
  SequenceHandle sparkle_;
};

// Makes the top bar, or takes it from the screen that had it last.
TopBarManager* ShowTopBarOn(Node* screen);

}  // namespace fern
