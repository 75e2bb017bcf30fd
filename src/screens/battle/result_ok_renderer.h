#pragma once

#include "battle/creature.h"
#include "screens/battle/result_window.h"
#include "shell/battle_screens.h"

namespace fern {

class DailyRewardRenderer;
class Game;
struct Backpack;

// The window after a won battle. It only shows what has been paid already.
class ResultOkRenderer : public ResultWindow, public WonWindow {
 public:
  // With `showDailyReward` that panel covers the window first.
  void Reset(bool showDailyReward) override;
  // Happens by itself when the window is hidden.
  void CleanUp();

  void CloseDailyRewardPanel() { Reset(false); }
  void ActivateGamesServiceConnection();
  // Makes way for the detail screen, and comes back after it.
  void ShowDetail(CreaturePtr ci);

 private:
  void OnCreate() override;
  void OnHide() override { CleanUp(); }
  void ShowTeam();
  void ShowItems(const Backpack& backpack);
  Node* AddItem(ItemId id, int count);
  void Celebrate();
  Sequence ReturnAfterDetail(std::shared_ptr<Game> battle);

  Node* spr_window = Bind("spr_window");
  Node* spr_lights = Bind("spr_lights");
  Sprite* spr_top_panel = Bind("spr_top_panel");
  Node* go_team = Bind("go_team");
  Node* go_items = Bind("go_items");
  Node* go_coins = Bind("go_coins");
  Label* txt_coins = Bind("txt_coins");
  Node* spr_record = Bind("spr_record");
  Label* txt_record = Bind("txt_record");
  Node* go_fireworks = Bind("go_fireworks");
  Node* pnl_no_gp = Bind("pnl_no_gp");
  Node* go_stack = Bind("go_stack");
  Ref<DailyRewardRenderer> go_pnl_daily_reward;
};

}  // namespace fern
