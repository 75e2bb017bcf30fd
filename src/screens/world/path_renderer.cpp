#include "screens/world/path_renderer.h"

#include <fmt/core.h>

#include "catalogue/creatures/animation_factory.h"
#include "core/text.h"
#include "engine/problems.h"
#include "meta/jobs_log.h"
#include "meta/missions.h"
#include "screens/world/job_slot_renderer.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

constexpr float DRAG_THRESHOLD = 12;
// Where the edge of its screenful would cut the furthest job, it is shown this far from the edge instead.
constexpr float EDGE_ROOM = 400;

Rect WorldBox(const Node& node) { return node.WorldMap().Bounds(node.Box()); }

// The button, its stars and its number, without the glow, which may fade out at an edge.
Rect DrawnBox(const Node& button) {
  Rect box = WorldBox(*button.Need("btn_path"));
  for (const Node* part : button.Children()) {
    if (!part->IsShownItself() || part->name == "go_glow") continue;
    box = box.Union(WorldBox(*part));
  }
  return box;
}

struct Music {
  MissionId mission;
  std::string_view path;
  float volume;
};
constexpr Music MUSIC[] = {
    {MissionId::forest, "sounds/snd_path_cold", 0.15f},   {MissionId::swamp, "sounds/snd_back_swamp", 0.15f},
    {MissionId::jungle, "sounds/snd_path_jungle", 0.15f}, {MissionId::arid, "sounds/snd_back_cicadas", 0.12f},
    {MissionId::cold, "sounds/snd_path_cold", 0.15f},     {MissionId::pole, "sounds/snd_path_cold", 0.15f},
};

// Played on whichever trail has a sprite of that name.
struct Decoration {
  std::string_view sprite;
  AnimationId animation;
};
constexpr Decoration DECORATIONS[] = {
    {"go_path_middle_0", AnimationId::path_forest_river_0},
    {"go_path_middle_1", AnimationId::path_forest_river_1},
    {"go_fireflies_1", AnimationId::path_fireflies},
    {"go_fireflies_2", AnimationId::path_fireflies},
};

}  // namespace

void PathRenderer::Init(MissionId missionId) {
  Close();
  txt_title->SetText(GetStringFUC("M_" + UpperName(missionId)));
  go_path = go_scenery->Spawn("prefabs/prf_path_" + LowerName(missionId), Vec2{0, yBottom});
  StartAmbience(missionId);
  if (JobSlotRenderer* furthest = PlaceButtons(missionId)) {
    BringIntoView(*furthest->node);
    Start(furthest->ButtonGlow());
  }
}

void PathRenderer::StartAmbience(MissionId missionId) {
  for (const Music& music : MUSIC) {
    if (music.mission == missionId) mcm->PlayMusic(music.path, true, music.volume);
  }
  for (const Decoration& decoration : DECORATIONS) {
    if (Node* sprite = go_path->Find(decoration.sprite)) {
      const Anim anim = AnimationFactory::LoadAnimation(decoration.animation);
      Start(PlayAnimLoop(sprite->Get<Sprite>(), anim, AnimRest::Nothing, AnimPace::OnBeat));
    }
  }
}

JobSlotRenderer* PathRenderer::PlaceButtons(MissionId missionId) {
  const Mission mission = MissionFactory::GetMission(missionId);
  JobSlotRenderer* furthest = nullptr;
  int place = 0;
  for (const JobId jobId : mission.jobsIds) {
    const std::string anchorName = fmt::format("go_sce_{:.3}_{:02}", LowerName(missionId), ++place);
    Node* anchor = go_path->Find(anchorName);
    // Without a button here the player could never reach the jobs that follow it.
    if (!anchor) {
      Problems::Report(
          "job without a place on its path",
          fmt::format("{} needs {}: add ${{anchor}}_{:02} to styles/trail.xml", NameOf(jobId), anchorName, place));
      continue;
    }
    if (GameControl::jobsLog->Find(jobId) || GameControl::pruebas) {
      furthest = anchor->Spawn<JobSlotRenderer>("prefabs/prf_btn_path");
      furthest->Init(jobId);
    } else {
      anchor->Spawn("prefabs/prf_btn_path_off");
    }
  }
  return furthest;
}

// Turns to the screenful that holds the button, or, where the bottom edge of that or the title would cut it, shows it
// further in.
void PathRenderer::BringIntoView(const Node& button) {
  const float y = button.WorldPosition().y;
  const float page = mcm->height * std::trunc(y / mcm->height);
  const Rect box = DrawnBox(button);
  const bool cut = box.min.y < page || box.max.y > page + WorldBox(*txt_title->parent()).min.y;
  ScrollTo(yBottom - (cut ? std::clamp(page, y - mcm->height + EDGE_ROOM, y - EDGE_ROOM) : page));
}

void PathRenderer::ScrollTo(float y) { go_path->position.y = std::clamp(y, yTop, yBottom); }

void PathRenderer::OnTick() {
  if (!go_path) return;
  const Pointer touch = pointer();
  if (touch.pressed) y0 = go_path->position.y;
  clicked = touch.pressed || (clicked && touch.held);
  const float distance = touch.position.y - touch.pressPosition.y;
  if (clicked && std::abs(distance) > DRAG_THRESHOLD) ScrollTo(y0 + distance);
}

void PathRenderer::Close() {
  clicked = false;
  StopSequences();
  go_path.Destroy();
}

void PathRenderer::GoBack() {
  Close();
  GameControl::pathFilter.clear();
  mcm->SetActive(GameControl::jobsLog->activeMissions.size() < 2 ? ScreenId::Home : ScreenId::Map);
}

}  // namespace fern
