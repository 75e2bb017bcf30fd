/*
 * Prepares a battle of the active job: it shows the difficulty, team, findable items and
 * preconditions, and leads on to the battle, the team editor or the path. Reset rebuilds the
 * screen from the global job and den, so a change of level or team is made there first and Reset
 * is called after it. What it spawns hangs in containers that CleanUp empties.
 */
#include "screens/battle/objectives_renderer.h"

#include "battle/game.h"
#include "battle/job.h"
#include "battle/team.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "core/text.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/player.h"
#include "meta/settle_battle.h"
#include "meta/team_changes.h"
#include "screens/battle/need_renderer.h"
#include "screens/battle/two_rows.h"
#include "screens/collection/creature_slot_renderer.h"
#include "screens/collection/team_editor.h"
#include "shell/services/no_energy_renderer.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/item_picture.h"
#include "shell/widgets/stack_down.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

using namespace GameControl;

constexpr float MAX_SECTION_GAP = 100;
constexpr int FIRST_ROW_ITEMS = 6;
// Across, the items keep the same share of the height whatever the window's shape.
constexpr float ITEM_STEP_ACROSS = 0.0675f;
constexpr float ITEM_STEP_DOWN = 128;
constexpr float ITEM_PANEL_MARGIN = 64;

// Lists each kind once, in the order of the plane's lists, so duplicates within a list or between
// lists add nothing.
std::vector<ItemId> FindableItems(const Plane& plane) {
  std::vector<ItemId> ids;
  for (const ItemId id : plane.itemIds) {
    const bool isManaStone = NameOf(id).starts_with("ms");
    if (!isManaStone) AddOnce(ids, id);
  }
  for (const ItemId id : plane.specialItemIds) AddOnce(ids, id);
  for (const ItemId id : plane.materialItemIds) AddOnce(ids, id);
  for (const UniqueItem& unique : plane.uniqueItems) AddOnce(ids, unique.itemId);
  // However many tokens are buried, one default token stands for them all.
  if (!plane.buriedTokens.empty()) AddOnce(ids, ItemId::token_family_default);
  return ids;
}

const Picture* FindablePicture(ItemId id) {
  // On the board these are layers without a shape of their own.
  const bool isLiquid = id == ItemId::water || id == ItemId::goo || id == ItemId::mud;
  return isLiquid ? itemsAtlas.Get("mr_" + NameOf(id)) : ItemPicture(id);
}

}  // namespace

void ObjectivesRenderer::OnCreate() {
  OnClick("btn_play", &ObjectivesRenderer::Play);
  OnClick("btn_back", &ObjectivesRenderer::GoBack);
  OnClick("btn_team_auto", &ObjectivesRenderer::SelectTeamAuto);
  OnClick("btn_team_change", &ObjectivesRenderer::EditTeam);
  OnClick("btn_harder", &ObjectivesRenderer::Harder);
  OnClick("btn_easier", &ObjectivesRenderer::Easier);
}

void ObjectivesRenderer::Reset() {
  // Reset also runs while the screen is up, after a change of level or team; without this the
  // cards and items would pile up.
  CleanUp();
  job = activeJob;
  heading->Show(*job);
  txt_team_region->SetText(RegionName(job->regionId));
  btn_job_type->Show(job->type);
  ShowDifficulty();
  RefreshTeam();
  ShowItems();
  ShowPreconditions();
  // Once to measure the sections, and again to spread them over the room that is left.
  StackDown(*go_stack);
  // The spare height is shared among the sections: 300 left over for 4 gives gaps of 75, while 600
  // would give 150 and is held at 100. It needs the size from the first pass, and the sections
  // must be filled by then.
  StackDown(*go_stack, std::min(MAX_SECTION_GAP, (room_ - go_stack->size.y) / go_stack->ChildCount()));
}

void ObjectivesRenderer::CleanUp() {
  for (Node* place : go_team->Children()) place->DestroyChildren();
  go_items->DestroyChildren();
  go_needs->DestroyChildren();
}

void ObjectivesRenderer::ShowDifficulty() {
  // Each button disappears where its step would lead out of range: above the hardest level open
  // for this job, or below 0.
  btn_harder->SetShown(job->level < jobsLog->HardestLevelOpen(job->id));
  btn_easier->SetShown(job->level > 0);
  // The record appears only at the highest level, and only once there is a score.
  img_record->SetShown(job->maxScore > 0 && job->level == Game::MAX_JOB_LEVEL);
  txt_record->SetNumber(job->maxScore);
}

void ObjectivesRenderer::RefreshTeam() {
  team = std::make_shared<Team>(den->GetDefaultTeam());
  team->WakeUp();
  txt_team->SetShown(Count(den->creatures) > Team::MAX_SIZE);
  // Orange for as long as the den's team still equals the one that SelectTeamAuto remembered;
  // after an edit that changes it the button is plain again.
  btn_team_auto->SetPicture(autoTeam_ == den->teams[RegionId::forest] ? "ui/button_orange" : "ui/button_wood");

  const Mission mission = MissionFactory::GetMission(activeMissionId);
  for (int slot = 0; slot < Team::MAX_SIZE; ++slot) {
    const CreaturePtr& creature = team->creatures[slot];
    // Gaps are skipped and not closed, so each card stays in the place of its slot.
    if (!creature) continue;
    auto* card = go_team->Child(slot)->Spawn<CreatureSlot_Renderer>(CreatureSlot_Renderer::PREFAB);
    card->Init(creature, MaxRelativeSize(team->creatures), CreatureSlot_Renderer::BASIC_DATA);
    if (job->regionId == RegionId::none) continue;
    // The mission's handicap for the creature's region and its clothes bonus are shown as one sum,
    // so a bonus of 2 cancels a handicap of -2. A job without a region shows none.
    card->ShowHandicap(mission.HandicapOf(creature->regionId) +
                       CardFactory::GetClothesBonus(creature->cardId, activeMissionId));
  }
}

void ObjectivesRenderer::ShowItems() {
  for (const ItemId id : FindableItems(job->plane)) {
    go_items->Spawn<Sprite>("prefabs/prf_obj_item")->picture = FindablePicture(id);
  }
  const int rows = ArrangeInTwoRows(*go_items, FIRST_ROW_ITEMS, {mcm->height * ITEM_STEP_ACROSS, ITEM_STEP_DOWN});
  pnl_items->SetShown(rows > 0);
  // Two rows give 2 * 128 + 64 = 320, and the caption then sits at 160, so the height has to be
  // set before it.
  pnl_items->size.y = static_cast<float>(rows) * ITEM_STEP_DOWN + ITEM_PANEL_MARGIN;
  pnl_items->Need("go_caption")->position.y = pnl_items->size.y / 2;
}

void ObjectivesRenderer::ShowPreconditions() {
  for (const auto& need : job->preconditions) go_needs->Spawn<NeedRenderer>("prefabs/prf_need")->Init(*need);
  go_requeriments->SetShown(!job->preconditions.empty());
  // Without preconditions this is true as well, so the button shows. Play does not check them
  // again, which makes hiding the button the only bar.
  btn_play->SetShown(std::ranges::all_of(job->preconditions, [](const auto& need) { return need->CheckTeam(); }));
}

void ObjectivesRenderer::OnTick() {
  if (!pointer().Tapped()) return;
  if (auto* card = CreatureSlot_Renderer::At(go_team, pointer().position)) card->ShowDetail();
}

void ObjectivesRenderer::Play() {
  // Without energy the screen stays as it is beneath the window, since nothing has been cleaned up
  // yet.
  if (player->CheckEnergy() <= 0) {
    mcm->ShowModal<NoEnergyRenderer>(ScreenId::No_Energy)->Init();
    return;
  }
  services->analytics.LogEvent("scenario_start", "scenario", ScenarioName(*job));
  // The search that led here has found its job: the path after the battle points out nothing from it.
  GameControl::pathFilter.clear();
  CleanUp();
  mcm->SetActive(ScreenId::Game);
}

void ObjectivesRenderer::GoBack() {
  CleanUp();
  // Forgotten on leaving, so the automatic choice is not marked on the next visit.
  autoTeam_.reset();
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(job->missionId);
}

void ObjectivesRenderer::SelectTeamAuto() {
  services->analytics.LogEvent("btn", "btn", "obj_auto");
  // Remembered only when a choice was made. Reset follows in either case and brings cards,
  // preconditions and the play button up to date.
  if (TeamChanges::ChooseAutomatically()) autoTeam_ = den->teams[RegionId::forest];
  Reset();
}

void ObjectivesRenderer::EditTeam() {
  services->analytics.LogEvent("btn", "btn", "obj_edit_team");
  // Set before the switch, so that the way back is already known when the editor opens.
  mcm->scrBack = ScreenId::Objectives;
  mcm->SetActive<TeamEditor>(ScreenId::Team)->Init(*job);
}

void ObjectivesRenderer::Harder() { SetLevel(job->level + 1); }

void ObjectivesRenderer::Easier() { SetLevel(job->level - 1); }

void ObjectivesRenderer::SetLevel(int level) {
  // Keeps the level within the game's limits; what is open to the player is decided by the buttons
  // in ShowDifficulty.
  SetActiveJobLevel(std::clamp(level, 0, Game::MAX_JOB_LEVEL));
  Reset();
}

}  // namespace fern
