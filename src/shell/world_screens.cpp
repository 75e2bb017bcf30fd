/*
 * Leads into the path and pack screens from elsewhere in the game.
 */
#include "shell/world_screens.h"

#include "shell/shell.h"

namespace fern {

void PathScreen::Init(RegionId regionId) {
  switch (regionId) {
    case RegionId::jungle: return Init(MissionId::jungle);
    case RegionId::swamp: return Init(MissionId::swamp);
    case RegionId::arid: return Init(MissionId::arid);
    case RegionId::cold: return Init(MissionId::cold);
    case RegionId::pole: return Init(MissionId::pole);
    // Takes the forest itself as well as any region not listed above.
    default: return Init(MissionId::forest);
  }
}

void OpenPacks(std::vector<PackId> packs, ScreenId back) {
  mcm->scrBack = back;
  // There may be no active screen to hide, so the pointer is tested first.
  if (mcm->go_scr_active) mcm->go_scr_active->Hide();
  mcm->PackScreen()->Show();
  mcm->PackScreen()->Get<PackOpener>()->SetPacks(std::move(packs));
}

}  // namespace fern
