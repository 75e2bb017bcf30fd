#pragma once

#include "screens/world/challenge_slot_renderer.h"
#include "screens/world/drag_list.h"
#include "screens/world/where_panel.h"

namespace fern {

// The list of challenges. It looks after the two panels that a slot can open, one at a time: the info for as long as
// the touch lasts, the where-to-find bubble until a tap outside it or a drag.
class ChallengesRenderer : public Screen {
 public:
  void Reset() override;
  void GoHome() { mcm->SetActive(ScreenId::Home); }

  // Shows the slot's info, and holds the list still, for as long as the touch lasts.
  void HoldInfoOf(ChallengeSlotRenderer* slot);

  void OpenWherePanel(const Node* anchor, ItemId item, const std::map<RegionId, int>& jobsPerRegion);
  bool IsWherePanelOpen() const { return where_panel->IsOpen(); }
  void CloseWherePanel() { where_panel->Close(); }

 private:
  void OnCreate() override { OnClick("btn_home", &ChallengesRenderer::GoHome); }
  void OnHide() override { DestroySlots(); }
  void OnTick() override;
  void DestroySlots();
  void ReleaseInfo();

  DragList* pnl_challenges = Bind("pnl_challenges");
  Node* go_no_challenges = Bind("go_no_challenges");
  WherePanel* where_panel = Bind("where_panel");

  Ref<ChallengeSlotRenderer> showingInfo;
};

}  // namespace fern
