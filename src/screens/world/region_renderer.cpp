/*
 * Shows the region of the active mission, and holds the slots and cards that lead to a path. Reset
 * fills the screen anew, with a slot for one mission only, the furthest active one. Slots and
 * region cards open the path screen themselves and pass it their mission.
 */
#include "screens/world/region_renderer.h"

#include "core/lists.h"
#include "core/text.h"
#include "meta/missions.h"
#include "meta/regions.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

constexpr float SWIPE_SHARE = 0.4f;  // Of the canvas's width.

}  // namespace

void MissionSlotRenderer::Init(MissionId mId) {
  missionId = mId;
  txt_name->SetText(GetStringFUC("M_" + UpperName(mId)));
}

void MissionSlotRenderer::showJobs() {
  // The switcher does not know the list of regions, and would leave it lying over the path.
  node->InParents<Screen>()->node->Hide();
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(missionId);
}

void RegionCardRenderer::Init(RegionId regionId) {
  rId = regionId;
  node->Get<Sprite>()->picture = GameControl::regionCardsAtlas.Get(LowerName(rId));
}

void RegionCardRenderer::GoToRegion() {
  const std::vector<MissionId> missions = RegionFactory::GetRegion(rId).missionsIds;
  // Opens the region's first mission, active or not. A region without missions ignores the call.
  if (!missions.empty()) mcm->SetActive<PathScreen>(ScreenId::Path)->Init(missions.front());
}

void RegionRenderer::OnCreate() {
  OnClick("btn_back", &RegionRenderer::goHome);
  OnClick("btn_previous_page", &RegionRenderer::previousRegion);
  OnClick("btn_next_page", &RegionRenderer::nextRegion);
}

void RegionRenderer::Reset() {
  pager->Show(selectedEventIndex, Count(GameControl::activeRegions));

  const Region region = RegionFactory::GetRegion(MissionFactory::GetRegionId(GameControl::activeMissionId));
  img_region->picture = region.image.empty() ? nullptr : GetPicture(region.image);
  txt_region_name->SetText(GetString(region.name));

  pnl_missions->DestroyChildren();
  // Searches from the back, so the last active mission in the region's order is found. If none is
  // active, the panel stays empty.
  const auto furthest = std::find_if(region.missionsIds.rbegin(), region.missionsIds.rend(), MissionFactory::IsActive);
  if (furthest == region.missionsIds.rend()) return;
  pnl_missions->Spawn<MissionSlotRenderer>(MissionSlotRenderer::PREFAB)->Init(*furthest);
}

void RegionRenderer::TurnPage(int step) {
  const int page = selectedEventIndex + step;
  // A step past either end changes nothing; the pages do not wrap round.
  if (page < 0 || page >= Count(GameControl::activeRegions)) return;
  selectedEventIndex = page;
  Reset();
}

void RegionRenderer::OnTick() {
  const Pointer touch = pointer();
  // A touch counts only if its press was seen here, so a finger already down when the screen opens
  // turns no page.
  clicked = touch.pressed || (clicked && touch.held);
  const float distance = touch.position.x - touch.pressPosition.x;
  // On a canvas 1000 wide the finger has to travel more than 400 from where it was pressed.
  if (!clicked || std::abs(distance) <= SWIPE_SHARE * mcm->width) return;
  // One touch turns one page at most. Without this, each further tick of the same drag would turn
  // another.
  clicked = false;
  // A drag to the left goes forward.
  TurnPage(distance < 0 ? 1 : -1);
}

}  // namespace fern
