/*
 * Runs the one top bar that the screens share through GameControl::top_bar. ShowTopBarOn moves it
 * to a screen and shows it, and showing it refreshes the figures, restarts the energy countdown
 * and lays the counters out anew. Between showings, notifications keep coins, gems and the energy
 * limit up to date, while a sequence counts down to the next energy once a second.
 */
#include "shell/home/top_bar_manager.h"

#include <fmt/core.h>

#include "catalogue/creatures/animation_factory.h"
#include "meta/player.h"
#include "shell/home/interaction_manager.h"
#include "shell/home/player_renderer.h"
#include "shell/shop_screen.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

using GameControl::player;

constexpr float FULL_ENERGY_WIDTH = 150;
constexpr float RUNNING_ENERGY_WIDTH = 316;
// Beyond two digits a full store of energy widens as coins do.
constexpr int ENERGY_DIGITS_IN_FULL_WIDTH = 2;
// For a total of one digit, of two, and so on.
constexpr float GEM_WIDTHS[] = {170, 200, 230, 270};
constexpr float COIN_WIDTHS[] = {170, 190, 230, 270, 310};
// The icon of a counter hangs out into the gap before it.
constexpr float COUNTER_GAP = 36;
constexpr float ICON_INSET = 32;
constexpr float TEXT_INSET = 82;
constexpr float TEXT_MARGIN = 18;

constexpr float COIN_SWELL = 1.12f;
constexpr double COIN_SWELL_SECONDS = 0.12;

// The number of digits picks the width, and longer totals share the last one: among COIN_WIDTHS
// 950 gets 230, and both 12345 and 1234567 get 310.
float WidthFor(int total, std::span<const float> widths) {
  return widths[std::min(std::to_string(total).size(), widths.size()) - 1];
}

// Below the maximum the counter also has to hold the countdown. A full store of 99 takes 150, and
// one of 100 takes the coins' width for three digits, 230.
float EnergyWidth() {
  if (player->energy < player->maxEnergy) return RUNNING_ENERGY_WIDTH;
  const bool fits = std::to_string(player->energy).size() <= ENERGY_DIGITS_IN_FULL_WIDTH;
  return fits ? FULL_ENERGY_WIDTH : WidthFor(player->energy, COIN_WIDTHS);
}

// Positions count from the counter's middle. At a width of 150 the text is 50 wide and centred at
// 32, so it runs from 7 to 57: 82 in from the left edge and 18 from the right.
void SetCounterWidth(Node* counter, float width) {
  counter->size.x = width;
  counter->Need("icon")->position.x = ICON_INSET - width / 2;
  Label* text = counter->InChildren<Label>();
  text->size.x = width - TEXT_INSET - TEXT_MARGIN;
  text->position.x = (TEXT_INSET - TEXT_MARGIN) / 2;
}

bool LacksEnergy() { return player->energy < player->maxEnergy; }

// The countdown comes through here every second, so the player is saved only when the energy has
// really changed.
void CatchUpEnergy() {
  const int before = player->energy;
  if (player->CheckEnergy() != before) GameControl::SavePlayer();
}

void BuyEnergy() {
  if (LacksEnergy()) GameControl::ShopEnergy();
}

void ShowPlayer() { mcm->ShowModal<PlayerRenderer>(ScreenId::Player)->Show(); }

}  // namespace

TopBarManager* ShowTopBarOn(Node* screen) {
  Ref<Node>& bar = GameControl::top_bar;
  if (!bar) bar = screen->Spawn("prefabs/prf_top_bar");
  bar->SetParent(screen);
  bar->Show();
  return bar->Get<TopBarManager>();
}

void TopBarManager::OnCreate() {
  OnButton("btn_player", ShowPlayer);
  OnButton("btn_energy", BuyEnergy);
  OnButton("btn_coins", GameControl::ShopCoins);
  OnButton("btn_gems", GameControl::ShopGems);
  subscriptions_ = {GameControl::CoinsChange.Subscribe([this] { OnCoinsChange(); }),
                    GameControl::GemsChange.Subscribe([this] { OnGemsChange(); }),
                    GameControl::MaxEnergyChange.Subscribe([this] { OnMaxEnergyChange(); })};
}

// The talk is checked at each tap, not when the button is set up, so the buttons work again as
// soon as no talk is pending.
void TopBarManager::OnButton(std::string_view button, void (*action)()) {
  OnClick(button, [action] {
    if (!IsTalkPending()) action();
  });
}

// A sparkle may be cut short by the hiding, so the coin gets its size back and the sparkle is put
// away here too.
void TopBarManager::OnHide() {
  go_coin->SetScale(1);
  go_coin_sparkle->Hide();
}

void TopBarManager::Refresh() {
  txt_player_level->SetNumber(player->GetLevel());
  txt_coins->SetText(GameControl::ShortStringCoins());
  OnGemsChange();
  Restart(countdown_, UpdateEnergyTime());
  ArrangeButtons();
}

// The counters close up to the right, and all shrink together where the display is too narrow for them.
void TopBarManager::ArrangeButtons() {
  SetCounterWidth(btn_energy, EnergyWidth());
  SetCounterWidth(btn_coins, WidthFor(player->GetCoins(), COIN_WIDTHS));
  SetCounterWidth(btn_gems, WidthFor(player->GetGems(), GEM_WIDTHS));

  float taken = 0;
  for (Node* counter : {btn_gems, btn_coins, btn_energy}) {
    // Works leftwards from the origin of go_counters. With gems and coins 170 wide and energy 150,
    // the centres fall at -85, -291 and -487, and 598 is taken, the last gap included.
    counter->position.x = -taken - counter->size.x / 2;
    taken += counter->size.x + COUNTER_GAP;
  }
  // The space between the right edge of the player button and the right end of the counters. The
  // layout's own scale is the upper limit, so spare room never enlarges them.
  const float room = go_counters->position.x - btn_player->position.x - btn_player->Box().max.x;
  go_counters->SetScale(std::min(largestScale_, room / taken));
}

void TopBarManager::OnCoinsChange() {
  txt_coins->SetText(GameControl::ShortStringCoins());
  if (mcm->IsActive(ScreenId::Home)) Restart(sparkle_, CoinSparkle());
}

void TopBarManager::OnGemsChange() { txt_gems->SetText(GameControl::ShortString(player->GetGems())); }

// It may be a whole other player now, out of the cloud. A hidden bar catches up when it is shown.
void TopBarManager::OnMaxEnergyChange() {
  if (IsShown()) Refresh();
}

// Energy is caught up before each test, so the loop ends as soon as the store is full and the
// plain total replaces the countdown. With 4 energy and 125 seconds left it reads "4   2:05".
Sequence TopBarManager::UpdateEnergyTime() {
  for (CatchUpEnergy(); LacksEnergy(); CatchUpEnergy()) {
    const Duration left = player->nextEnergyTime - GameControl::Now();
    txt_energy->SetText(
        fmt::format("{}   {}:{:02}", player->energy, Whole<Minutes>(left) % 60, Whole<Seconds>(left) % 60));
    co_await Wait(1);
  }
  txt_energy->SetText(GameControl::ShortString(player->energy));
}

Sequence TopBarManager::CoinSparkle() {
  // A restart can interrupt the swelling, so each run begins from the normal size.
  go_coin->SetScale(1);
  co_await ScaleTo(go_coin, COIN_SWELL, COIN_SWELL_SECONDS);
  go_coin->SetScale(1);
  go_coin_sparkle->Show();
  co_await PlayAnimOnce(go_coin_sparkle, AnimationFactory::LoadAnimation(AnimationId::sparkle));
  go_coin_sparkle->Hide();
}

}  // namespace fern
