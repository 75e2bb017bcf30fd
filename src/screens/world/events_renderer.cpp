/*
 * Fills the list of regions and the window that tells a region's effects. Reset rebuilds the list
 * from the active regions, with a slot for each region and, below it, one for each of its missions
 * that the jobs log holds as active. A tap on a region's slot reaches the window through the
 * EventsRenderer that encloses the slot.
 */
#include "screens/world/events_renderer.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/text.h"
#include "meta/jobs_log.h"
#include "screens/world/region_renderer.h"
#include "shell/home/top_bar_manager.h"
#include "shell/widgets/common_texts.h"

namespace fern {
namespace {

constexpr float REGION_GAP = 64;
constexpr float MISSION_GAP = 12;
constexpr float BONUS_LINE_HEIGHT = 140;

}  // namespace

void EventInfo::show(const Region& e) {
  node->Show();
  node->MoveToFront();
  txt_name->SetText(GetString(e.name));
  go_lines->DestroyChildren();
  for (const auto& [set, percent] : e.effects) {
    // The count is taken before the new line joins, so lines stand at 0, -140, -280 and so on.
    Node* line = go_lines->Spawn("prefabs/prf_set_bonus", Vec2{0, -BONUS_LINE_HEIGHT * go_lines->ChildCount()});
    line->Need<Sprite>("img_set")->picture = GameControl::iconsAtlas.Get("set_" + LowerName(set));
    line->Need<Label>("txt_bonus")->SetText(PercentText(percent, true));
  }
  txt_none->SetShown(e.effects.empty());
  // Room for one line is kept even without effects. Three effects add 420 to the height measured
  // at construction.
  pnl_window->size.y = emptyHeight_ + BONUS_LINE_HEIGHT * std::max(1, Count(e.effects));
  go_top->position.y = pnl_window->size.y / 2;
}

void EventInfo::OnTick() {
  if (pointer().released) close();
}

void EventSlotRenderer::init(RegionId eId) {
  e = RegionFactory::GetRegion(eId);
  img_region->picture = e.image.empty() ? nullptr : GetPicture(e.image);
  txt_name->SetText(GetStringFUC(e.name));
}

void EventSlotRenderer::showInfo() { node->InParents<EventsRenderer>()->cnv_event_info->show(e); }

void EventsRenderer::Reset() {
  ShowTopBarOn(node);
  pnl_events->DestroySlots();
  for (const RegionId region : Reversed(GameControl::activeRegions)) {
    // Add puts the border above the entry it adds, so the gap has to be set before each call: 64
    // above a region, 12 above a mission.
    pnl_events->border = REGION_GAP;
    pnl_events->Add("prefabs/prf_event")->Get<EventSlotRenderer>()->init(region);
    pnl_events->border = MISSION_GAP;
    const std::vector<MissionId> missions = RegionFactory::GetRegion(region).missionsIds;
    for (const MissionId mission : Reversed(missions)) {
      if (!Contains(GameControl::jobsLog->activeMissions, mission)) continue;
      pnl_events->Add(MissionSlotRenderer::PREFAB)->Get<MissionSlotRenderer>()->Init(mission);
    }
  }
}

void EventsRenderer::goHome() {
  close();
  mcm->SetActive(ScreenId::Home);
}

}  // namespace fern
