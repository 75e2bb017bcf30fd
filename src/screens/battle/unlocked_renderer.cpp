/*
 * Presents a mission by the card and name of its region. Ok closes the window and lets the active
 * screen decide what follows: the result window after a game, or the challenges screen activated
 * anew.
 */
#include "screens/battle/unlocked_renderer.h"

#include "core/text.h"
#include "meta/regions.h"
#include "screens/battle/result_ok_renderer.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/light_rays.h"

namespace fern {

void UnlockedRenderer::OnShow() { Start(RotateLights(spr_rays)); }

void UnlockedRenderer::Init(MissionId missionId) {
  const RegionId region = RegionFactory::GetMissionRegion(missionId);
  img_mission->picture = GameControl::regionCardsAtlas.Get(LowerName(region));
  txt_mission->SetText(RegionName(region));
}

void UnlockedRenderer::Ok() {
  mcm->CloseModal();
  if (mcm->IsActive(ScreenId::Game)) mcm->ShowModal<ResultOkRenderer>(ScreenId::Result_OK)->Reset(false);
  if (mcm->IsActive(ScreenId::Challenges)) mcm->SetActive(ScreenId::Challenges);
}

}  // namespace fern
