#pragma once

#include <map>

#include "shell/shell.h"

namespace fern {

// Opens the region's path, with the jobs that yield the item pointed out.
void ShowJobsWith(ItemId itemId, RegionId regionId);

// A region, and how many of the player's jobs there yield an item: "prefabs/prf_region_line".
class RegionLineRenderer : public Component {
 public:
  void Init(RegionId region, ItemId item, int n);
  void GoToRegion() { ShowJobsWith(itemId, regionId); }

 private:
  void OnCreate() override { OnClick("spr_btn_path", &RegionLineRenderer::GoToRegion); }

  Sprite* spr_region = Bind("spr_region");
  Label* txt_region = Bind("txt_region");
  Label* txt_n_jobs = Bind("txt_n_jobs");
  Node* spr_btn_path = Bind("spr_btn_path");

  RegionId regionId = RegionId::none;
  ItemId itemId = ItemId::None;
};

// A speech bubble that says where an item is found: "prefabs/prf_where_panel". It closes when its screen is hidden, and
// by a tap outside it, which does nothing else.
class WherePanel : public Component {
 public:
  // Points at `anchor`: from above if there is room, else from below.
  void Open(const Node* anchor, ItemId itemId, const std::map<RegionId, int>& jobsPerRegion);
  void Close();
  bool IsOpen() const { return go_bubble->IsShownItself(); }

 private:
  void OnCreate() override {
    go_bubble->onTapOutside = Guard([this] { Close(); });
  }
  void OnHide() override { Close(); }
  void PointAt(const Node& anchor);

  Node* go_bubble = Bind("go_bubble");
  Node* go_spr_pointer = Bind("go_spr_pointer");
  Node* go_pnl_regions = Bind("go_pnl_regions");
  Node* go_pnl_lines = Bind("go_pnl_lines");
  Label* txt_not_found = Bind("txt_not_found");
};

}  // namespace fern
