/*
 * Shows the team, the loot, the coins and any record of a won game, then either celebrates or puts
 * the daily reward in front. Closing that panel runs Reset again without it, which removes the
 * panel and starts the celebration. A creature's detail screen replaces the window for a while,
 * and a sequence on the switcher brings it back.
 */
#include "screens/battle/result_ok_renderer.h"

#include <fmt/core.h>

#include "battle/match3_sim.h"
#include "core/text.h"
#include "meta/settle_battle.h"
#include "screens/battle/creature_level_up_renderer.h"
#include "screens/battle/daily_reward_renderer.h"
#include "screens/battle/two_rows.h"
#include "shell/services/login_manager.h"
#include "shell/widgets/creature_renderer.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/item_picture.h"
#include "shell/widgets/light_rays.h"
#include "shell/widgets/stack_down.h"

namespace fern {
namespace {

// Where each slot of the team stands, in fifths of the panel from its middle.
constexpr std::array<float, Team::MAX_SIZE> SLOT_COLUMNS = {-1, 0, 1, -2, 2};

constexpr float SECTION_GAP = 14;
constexpr int FIRST_ROW_ITEMS = 5;
constexpr float ITEM_ROW_HEIGHT = 150;
constexpr float ITEM_PANEL_MARGIN = 30;

constexpr const char* FIREWORKS_SOUND = "sounds/snd_fireworks";
constexpr float FIREWORKS_VOLUME = 0.12f;

}  // namespace

void ResultOkRenderer::OnCreate() {
  ResultWindow::OnCreate();
  OnClick("spr_gp", &ResultOkRenderer::ActivateGamesServiceConnection);
}

void ResultOkRenderer::Reset(bool showDailyReward) {
  // Reset can run on a window already filled, so the old panel, lights and sequences go first.
  CleanUp();
  const Game& game = *GameControl::game;
  const Job& job = *game.job;
  ShowJob(job, OpenJobAfter(job.id));
  spr_top_panel->SetPicture(job.strImgTop);
  ShowTeam();
  ShowItems(game.backpack);
  go_coins->SetShown(job.coins > 0);
  txt_coins->SetText(fmt::format("+{}", job.coins));
  spr_record->SetShown(job.record);
  txt_record->SetText(fmt::format("{} {}", GetString("NEW_RECORD"), job.score));
  pnl_no_gp->SetShown(!GameControl::Online().IsSignedIn());
  StackDown(*spr_window, SECTION_GAP);
  StackDown(*go_stack);

  go_stack->SetShown(!showDailyReward);
  if (!showDailyReward) return Celebrate();
  go_pnl_daily_reward = node->Spawn<DailyRewardRenderer>("prefabs/prf_daily_reward");
  go_pnl_daily_reward->Init();
}

void ResultOkRenderer::CleanUp() {
  StopSequences();
  go_pnl_daily_reward.Destroy();
  // Celebrate starts the music along with the fireworks, so it is stopped only if they were on;
  // otherwise other music would be cut off.
  if (go_fireworks->IsShownItself()) mcm->StopMusic();
  go_fireworks->Hide();
  spr_lights->Hide();
}

void ResultOkRenderer::ShowTeam() {
  const Team& team = *GameControl::team;
  go_team->DestroyChildren();
  // The backups come first, so that they stand behind.
  for (int slot = Team::MAX_SIZE - 1; slot >= 0; --slot) {
    if (!team.creatures[slot]) continue;
    // On a panel 1000 wide a column is 200: slot 0 stands at -200, slot 1 at 0 and slot 3 at -400.
    // An empty slot leaves its column free.
    const Vec2 place{SLOT_COLUMNS[slot] * go_team->size.x / Team::MAX_SIZE, 0};
    go_team->Spawn<CreatureLevelUpRenderer>("prefabs/prf_creature_levelup", place)
        ->Init(team.creatures[slot], MaxRelativeSize(team.creatures));
  }
}

void ResultOkRenderer::ShowItems(const Backpack& backpack) {
  go_items->DestroyChildren();
  for (const InventoryToken& token : backpack.tokens) {
    // The id is found by name from type and rarity, so each such pair needs an ItemId of that
    // name. The family only picks the small icon.
    const auto id = ParseEnum<ItemId>(fmt::format("token_{}_{}", LowerName(token.type), token.rarity));
    AddItem(id, token.number)->Need<Sprite>("spr_family")->picture = FamilyIcon(token.family);
  }
  for (const InventoryItem& bug : backpack.bugs) AddItem(bug.itemId, bug.number);
  // The cast cuts off any fraction, so 2.7 would show as 2.
  for (const InventoryMaterial& item : backpack.items) AddItem(item.itemId, static_cast<int>(item.weight));

  // A panel 730 wide gives steps of (730 - 30) / 5 = 140. One row makes it 180 high, two make it
  // 330, and with none it is hidden.
  const Vec2 step{(go_items->size.x - ITEM_PANEL_MARGIN) / FIRST_ROW_ITEMS, ITEM_ROW_HEIGHT};
  const int rows = ArrangeInTwoRows(*go_items, FIRST_ROW_ITEMS, step);
  go_items->size.y = static_cast<float>(rows) * ITEM_ROW_HEIGHT + ITEM_PANEL_MARGIN;
  go_items->SetShown(rows > 0);
}

Node* ResultOkRenderer::AddItem(ItemId id, int count) {
  auto* item = go_items->Spawn<Sprite>("prefabs/prf_result_item");
  item->picture = ItemPicture(id);
  item->Need<Label>("txt_count")->SetNumber(count);
  return item;
}

void ResultOkRenderer::Celebrate() {
  go_fireworks->Show();
  spr_lights->Show();
  Start(RotateLights(spr_lights));
  mcm->PlayMusic(FIREWORKS_SOUND, true, FIREWORKS_VOLUME);
}

void ResultOkRenderer::ActivateGamesServiceConnection() {
  if (!LoginManager::CanSignIn()) return;
  services->analytics.LogEvent("btn_gp_connect", "screen", "result_ok");
  LoginManager::SignIn(node);
}

void ResultOkRenderer::ShowDetail(CreaturePtr ci) {
  mcm->CloseModal();
  // Going back from the detail then leads to the battle screen, which is what ReturnAfterDetail
  // waits for.
  mcm->scrBack = ScreenId::Game;
  mcm->SetActive<CreatureViewer>(ScreenId::Creature_Detail)->Init(std::move(ci));
  // The window is hidden now, so the switcher has to keep watch.
  mcm->Start(ReturnAfterDetail(GameControl::game));
}

// Holding the battle by shared pointer keeps it alive during the wait, so a later game can't take
// its address and pass for it.
Sequence ResultOkRenderer::ReturnAfterDetail(std::shared_ptr<Game> battle) {
  while (GameControl::game == battle && !mcm->IsActive(ScreenId::Game)) co_await NextTick();
  // The battle was left or replaced meanwhile, so its window must not come back.
  if (GameControl::game != battle) co_return;
  mcm->ShowModal(ScreenId::Result_OK);
  // Hiding the window stopped the celebration, so it is filled and started again, without the
  // daily reward.
  Reset(false);
}

}  // namespace fern
