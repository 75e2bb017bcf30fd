/*
 * Builds the island screen and leads from it to a mission's path. Reset shows the region of the
 * last played job on the card and spawns the flags anew, and each flag decides in its Init whether
 * it is open or locked. Taps on a flag and on the card both go through the active mission in
 * GameControl, which GoToActiveMission reads. The flags are destroyed before the screen is left by
 * any of these ways.
 */
#include "screens/world/map_renderer.h"

#include "catalogue/creatures/animation_factory.h"
#include "catalogue/levels/job_factory.h"
#include "core/text.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "meta/regions.h"
#include "shell/widgets/common_texts.h"
#include "shell/widgets/play_anim.h"
#include "shell/world_screens.h"

namespace fern {
namespace {

constexpr float MUSIC_VOLUME = 0.2f;
constexpr float UNLOCKED_SCALE = 1.2f;
// Each flag's frames last up to this much longer, so that they wave out of step. Their frames change on the beat,
// where they share the frames painted.
constexpr int WAVE_LAG_MILLISECONDS = 100;

struct Flag {
  MissionId mission;
  int x;
  int y;
  AnimationId cloth;
};
// Positions are relative to the island, the flags' parent. A mission that is not in this table
// gets no flag.
constexpr Flag FLAGS[] = {
    {MissionId::forest, 300, 40, AnimationId::flag_green_light},
    {MissionId::cold, 260, 500, AnimationId::flag_white},
    {MissionId::arid, -40, 90, AnimationId::flag_orange},
    {MissionId::jungle, -150, -160, AnimationId::flag_green_dark},
    {MissionId::swamp, 100, -138, AnimationId::flag_violet},
};

}  // namespace

void MapRenderer::OnCreate() {
  OnClick("btn_home", &MapRenderer::GoHome);
  OnClick("btn_active", &MapRenderer::GoToLastPlayed);
}

void MapRenderer::Reset() {
  mcm->PlayMusic("sounds/snd_island", true, MUSIC_VOLUME);
  const RegionId region = RegionFactory::GetRegionId(GameControl::jobsLog->lastJobId);
  btn_active->picture = GameControl::regionCardsAtlas.Get(LowerName(region));
  txt_active->SetText(RegionName(region));

  // Reset can run again while flags are standing, and would otherwise put a second set on top of
  // them.
  DestroyFlags();
  for (const Flag& flag : FLAGS) {
    auto* renderer = go_island->Spawn<FlagRenderer>("prefabs/prf_btn_mission");
    renderer->Init(flag.mission, AnimationFactory::LoadAnimation(flag.cloth), flag.x, flag.y);
    go_missions.emplace_back(renderer->node);
  }
}

void MapRenderer::GoToMission(MissionId mId) {
  DestroyFlags();
  mcm->SetActive<PathScreen>(ScreenId::Path)->Init(mId);
}

// The card leads to the region that it shows, even after a look down another path.
void MapRenderer::GoToLastPlayed() {
  const MissionId pictured = JobFactory::GetMissionId(GameControl::jobsLog->lastJobId);
  // If that mission is not active, the choice made before stays and its path opens instead.
  if (MissionFactory::IsActive(pictured)) GameControl::activeMissionId = pictured;
  GoToActiveMission();
}

void MapRenderer::GoHome() {
  DestroyFlags();
  mcm->SetActive(ScreenId::Home);
}

void FlagRenderer::Init(MissionId mission, Anim anim_flag, int x, int y) {
  missionId = mission;
  node->name = "flag_" + LowerName(mission);
  node->position = {x, y};
  txt_region->SetText(RegionName(MissionFactory::GetRegionId(mission)));
  // With pruebas set, every flag is open.
  unlocked = MissionFactory::IsActive(mission) || GameControl::pruebas;
  node->Get<Button>()->sinks = unlocked;
  // A locked flag keeps its plain scale and gets neither waving cloth nor glow.
  if (!unlocked) {
    img_flag->picture = GameControl::iconsAtlas.Get("lock");
    return;
  }

  const float lag = static_cast<float>(GameControl::decoration->Next(WAVE_LAG_MILLISECONDS)) / 1000;
  // The lag is meant for one frame and animationTime covers them all, hence the product: a draw of
  // 50 with 8 frames adds 0.05 seconds a frame, 0.4 in total.
  anim_flag.animationTime += lag * static_cast<float>(anim_flag.frames.size());
  Start(PlayAnimLoop(img_flag, std::move(anim_flag), AnimRest::Nothing, AnimPace::OnBeat), WhenHidden::Pause);
  node->SetScale(UNLOCKED_SCALE);
  if (mission == GameControl::activeMissionId) StartGlow();
}

void FlagRenderer::GoToMission() {
  // A lock still receives taps, since only its sinking is turned off above.
  if (!unlocked) return;
  GameControl::activeMissionId = missionId;
  // This destroys the flags, this one among them, so it has to stay the last step.
  node->InParents<MapRenderer>()->GoToActiveMission();
}

void FlagRenderer::StartGlow() {
  Restart(glowCoroutine, PlayAnimLoop(spr_glow, AnimationFactory::LoadAnimation(AnimationId::flag_glow),
                                      AnimRest::Nothing, AnimPace::OnBeat));
}

void FlagRenderer::StopGlow() {
  glowCoroutine.Stop();
  // Cleared too, so that no frame of the glow stays behind.
  spr_glow->picture = nullptr;
}

}  // namespace fern
