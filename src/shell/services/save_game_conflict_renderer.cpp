/*
 * Shows the local and the cloud progress side by side and carries out the player's choice. The
 * window spawns one panel for each copy, and a panel's confirmed choice goes back up to the
 * window, which passes it to the cloud save system and then closes. The cloud copy is held in sg
 * from Init until the window hides, and without it the choices only close the window.
 */
#include "shell/services/save_game_conflict_renderer.h"

#include "core/log.h"
#include "meta/settings.h"
#include "shell/battle_screens.h"
#include "shell/services/cloud_save_system.h"
#include "shell/services/date_texts.h"

namespace fern {
namespace {

using GameControl::gpCSS;
using GameControl::iconsAtlas;
using GameControl::settings;

constexpr const char* PANEL_PREFAB = "prefabs/prf_pnl_savegame";
constexpr Color LOCAL_COLOR{107, 26, 26, 255};

}  // namespace

void SaveGamePanelRenderer::OnCreate() {
  OnClick("btn_keep", &SaveGamePanelRenderer::ButtonPressed);
  OnClick("btn_yes", &SaveGamePanelRenderer::Confirm);
  OnClick("btn_no", &SaveGamePanelRenderer::CancelConfirm);
}

void SaveGamePanelRenderer::Init() {
  // Set before the other Init runs, which reads it to choose the texts, the date and the button. A
  // panel starts as CLOUD_COPY, so the cloud one goes straight to that overload.
  copy = LOCAL_COPY;
  pnl_back->color = LOCAL_COLOR;
  img_device->SetPicture("ui/glyphs/home");
  Init(ProgressSummary::Local());
}

void SaveGamePanelRenderer::Init(const ProgressSummary& figures) {
  const bool cloud = copy == CLOUD_COPY;
  node->name = cloud ? "pnl_cloud" : "pnl_local";
  txt_device->SetText(GetStringFUC(cloud ? "CLOUD_COPY" : "DEVICE_COPY"));
  txt_time->SetText(LongDate(cloud ? settings->lastCloudSaveTime : settings->localSaveTime));
  txt_keep->SetText(GetStringFUC(cloud ? "USE_CLOUD" : "KEEP_LOCAL"));
  btn_keep->picture = iconsAtlas.Get(cloud ? "btn_blue_1" : "btn_pink_1");
  txt_coins->SetNumber(figures.coins);
  txt_gems->SetNumber(figures.gems);
  txt_common->SetNumber(figures.commons);
  txt_uncommon->SetNumber(figures.uncommons);
  txt_rare->SetNumber(figures.rares);
}

void SaveGamePanelRenderer::Confirm() {
  pnl_confirm->Hide();
  auto* window = node->InParents<SaveGameConflictRenderer>();
  if (copy == CLOUD_COPY) {
    Log("Sigue con copia en la nube");
    // Both choices end in Close, which destroys the two panels, this one included, so nothing of
    // the panel should be used after the call.
    window->LoadFromCloud();
  } else {
    Log("Conservando copia local");
    window->KeepLocalCopy();
  }
}

void SaveGameConflictRenderer::Init(const CloudCopy& savedGameData) {
  sg = savedGameData;
  ShowPanels(sg->Summary());
}

void SaveGameConflictRenderer::Init(const Player& p, const Den& d) { ShowPanels(ProgressSummary::Of(p, d)); }

void SaveGameConflictRenderer::ShowPanels(const ProgressSummary& cloud) {
  pnl_local.Destroy();
  pnl_cloud.Destroy();
  pnl_local = go_local->Spawn<SaveGamePanelRenderer>(PANEL_PREFAB);
  pnl_local->Init();
  pnl_cloud = go_cloud->Spawn<SaveGamePanelRenderer>(PANEL_PREFAB);
  pnl_cloud->Init(cloud);
}

// The Init for a Player and a Den leaves sg as it is, so this reset keeps an earlier cloud copy
// from being acted on by a window that is only for show.
void SaveGameConflictRenderer::OnHide() { sg.reset(); }

void SaveGameConflictRenderer::LoadFromCloud() {
  // Done before Close, since hiding the window empties sg.
  if (sg && gpCSS) gpCSS->LoadSavedGame(*sg);
  Close();
}

void SaveGameConflictRenderer::KeepLocalCopy() {
  if (sg && gpCSS) gpCSS->KeepLocalCopy();
  Close();
}

void SaveGameConflictRenderer::Close() {
  pnl_local.Destroy();
  pnl_cloud.Destroy();
  mcm->CloseModal();
  if (mcm->IsActive(ScreenId::Home) || mcm->IsActive(ScreenId::Settings)) {
    mcm->SetActive(mcm->ActiveId());
  } else if (mcm->IsActive(ScreenId::Game)) {
    mcm->ShowModal<WonWindow>(ScreenId::Result_OK)->Reset(false);
  }
}

}  // namespace fern
