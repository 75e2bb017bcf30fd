/*
 * Answers where an item is found, in a bubble beside the node that was tapped. Open closes what
 * was there, fills either the region lines or the not-found text, sizes the bubble and only then
 * places and shows it. A line's button leads through ShowJobsWith to the path screen.
 */
#include "screens/world/where_panel.h"

#include "core/lists.h"
#include "core/text.h"
#include "meta/events.h"
#include "meta/regions.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/stack_down.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

constexpr float PADDING = 44;
constexpr float LINE_GAP = 8;
constexpr float POINTER_LENGTH = 44;
constexpr float POINTER_INSET = 100;  // It keeps clear of the bubble's round corners.
constexpr float SCREEN_MARGIN = 16;

std::string NotFoundText(ItemId itemId) {
  const bool seasonal = Contains(EventFactory::GetEventItemsList(EventId::lunar_new_year), itemId);
  return GetStringFUC(seasonal ? "ITEM_FOUND_IN_LNY_EVENT" : "ITEM_NOT_FOUND_YET");
}

}  // namespace

void ShowJobsWith(ItemId itemId, RegionId regionId) {
  // The filter holds this one item and is set before the path screen is activated and initialised.
  GameControl::pathFilter = {itemId};
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(regionId);
}

void RegionLineRenderer::Init(RegionId region, ItemId item, int n) {
  regionId = region;
  itemId = item;
  node->Get<Sprite>()->color = RegionFactory::GetRegionColor(region);
  spr_region->picture = RegionIcon(region);
  txt_region->SetText(RegionName(region));
  txt_n_jobs->SetNumber(n);
  // A region with no such jobs keeps its line but loses the button.
  spr_btn_path->SetShown(n > 0);
}

void WherePanel::Open(const Node* anchor, ItemId itemId, const std::map<RegionId, int>& jobsPerRegion) {
  // Closing first removes the lines of the previous item, which would otherwise stay above the new
  // ones.
  Close();
  const bool found = std::ranges::any_of(jobsPerRegion, [](const auto& entry) { return entry.second > 0; });
  go_pnl_regions->SetShown(found);
  txt_not_found->SetShown(!found);
  if (found) {
    for (const RegionId region : GameControl::activeRegions) {
      // An active region that is missing from the map counts as 0.
      const int jobs = jobsPerRegion.contains(region) ? jobsPerRegion.at(region) : 0;
      go_pnl_lines->Spawn<RegionLineRenderer>("prefabs/prf_region_line")->Init(region, itemId, jobs);
    }
    // The lines are stacked before the panel around them, whose layout depends on their height.
    StackDown(*go_pnl_lines, LINE_GAP);
    StackDown(*go_pnl_regions, LINE_GAP);
  } else {
    txt_not_found->SetText(NotFoundText(itemId));
  }
  // The height must be set before PointAt, which places the bubble by its size.
  go_bubble->size.y = (found ? go_pnl_regions : txt_not_found)->size.y + 2 * PADDING;
  PointAt(*anchor);
  go_bubble->Show();
}

void WherePanel::Close() {
  go_pnl_lines->DestroyChildren();
  go_bubble->Hide();
}

void WherePanel::PointAt(const Node& anchor) {
  const Rect target = anchor.WorldMap().Bounds(anchor.Box());
  const Vec2 half = go_bubble->size / 2;
  const Rect room = Stage::Current().visible().Grown(-SCREEN_MARGIN);
  const float spaceAbove = room.max.y - target.max.y;
  // Above wins if the bubble fits there, or if there is at least as much room as below. A bubble
  // 200 high needs 244: with 150 above and 120 below it goes above, with 150 above and 300 below
  // it goes below.
  const bool above = spaceAbove >= std::min(go_bubble->size.y + POINTER_LENGTH, target.min.y - room.min.y);
  const float side = above ? 1 : -1;

  // Keeps the bubble inside the margins. If it is wider than the room, the left edge wins, as max
  // is applied last.
  const float x = std::max(room.min.x + half.x, std::min(target.Centre().x, room.max.x - half.x));
  const float y = (above ? target.max.y : target.min.y) + side * (POINTER_LENGTH + half.y);
  go_bubble->SetWorldPosition({x, y});
  const float reach = half.x - POINTER_INSET;
  // The pointer follows the target even when the bubble had to shift, but stops at reach. With
  // half.x 200, a target at 450 and x at 300, the offset of 150 is cut to 100. std::clamp needs
  // reach not to be negative, so the bubble must be at least 200 wide.
  go_spr_pointer->position = {std::clamp(target.Centre().x - x, -reach, reach), -side * half.y};
  go_spr_pointer->Need(above ? "down" : "up")->Show();
  go_spr_pointer->Need(above ? "up" : "down")->Hide();
}

}  // namespace fern
