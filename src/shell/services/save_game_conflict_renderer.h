#pragma once

#include <optional>

#include "meta/cloud_copy.h"
#include "shell/shell.h"

namespace fern {

// One of the two copies: its figures, and a button to choose it that asks once more.
class SaveGamePanelRenderer : public Component {
 public:
  static constexpr int LOCAL_COPY = 0;
  static constexpr int CLOUD_COPY = 1;

  // Makes it the panel of the live records.
  void Init();
  void Init(const ProgressSummary& figures);

  void ButtonPressed() { pnl_confirm->Show(); }
  void CancelConfirm() { pnl_confirm->Hide(); }
  void Confirm();

 private:
  void OnCreate() override;

  Sprite* pnl_back = Bind("pnl_back");
  Node* pnl_confirm = Bind("pnl_confirm");
  Sprite* img_device = Bind("img_device");
  Sprite* btn_keep = Bind("btn_keep");
  Label* txt_keep = Bind("txt_keep");
  Label* txt_device = Bind("txt_device");
  Label* txt_time = Bind("txt_time");
  Label* txt_coins = Bind("txt_coins");
  Label* txt_gems = Bind("txt_gems");
  Label* txt_common = Bind("txt_common");
  Label* txt_uncommon = Bind("txt_uncommon");
  Label* txt_rare = Bind("txt_rare");
  int copy = CLOUD_COPY;
};

// Asks which of two copies of the progress to keep. There is no way out but to choose.
class SaveGameConflictRenderer : public Component {
 public:
  void Init(const CloudCopy& savedGameData);
  // Only for show: with no cloud copy behind it, neither choice changes anything.
  void Init(const Player& p, const Den& d);

  void LoadFromCloud();
  void KeepLocalCopy();

 private:
  void OnHide() override;
  void ShowPanels(const ProgressSummary& cloud);
  void Close();

  Node* go_local = Bind("go_local");
  Node* go_cloud = Bind("go_cloud");
  Ref<SaveGamePanelRenderer> pnl_local;
  Ref<SaveGamePanelRenderer> pnl_cloud;
  std::optional<CloudCopy> sg;
};

}  // namespace fern
