/*
 * Dresses the button of an open job: its number, its stars, an icon for its kind and, if the job's
 * plane offers something that the path filter asks for, a second face with that item. Init settles
 * all of this once and then leaves a sequence to swap the two faces. A tap on either face makes
 * the job the active one and leaves the path for the objectives.
 */
#include "screens/world/job_slot_renderer.h"

#include "catalogue/creatures/animation_factory.h"
#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/jobs_log.h"
#include "screens/world/path_renderer.h"
#include "shell/widgets/beat.h"
#include "shell/widgets/item_picture.h"
#include "shell/widgets/play_anim.h"

namespace fern {
namespace {

using GameControl::iconsAtlas;

constexpr double FIRST_BUTTON_SECONDS = 1;
constexpr double ITEM_SECONDS = 1.6;
constexpr double BUTTON_SECONDS = 2;
constexpr float PLAQUE_NUMBER_SCALE = 0.58f;

// "" for a job of the plain kind.
std::string_view KindIcon(const Job& job) {
  switch (job.type) {
    case JobType::GetDown: return "job_getdown";
    case JobType::ThreeTasks: return "job_threetasks";
    case JobType::TwoTasks: return "job_twotasks";
    case JobType::Unbury: return "job_unbury";
    default: break;
  }
  // Reached only when the job's own type has no icon; then its task decides.
  switch (JobFactory::GetJobType(job)) {
    case TaskType::Expand: return "job_expand";
    case TaskType::Fight: return "job_fight";
    default: return "";
  }
}

// The first match in the filter's order wins, and null means that no item is wanted. The default
// family token also matches any plane with buried tokens, whether or not the plane yields it.
const ItemId* WantedItemOf(const Plane& plane) {
  return FindIf(GameControl::pathFilter, [&plane](ItemId item) {
    return plane.Yields(item) || (item == ItemId::token_family_default && !plane.buriedTokens.empty());
  });
}

}  // namespace

void JobSlotRenderer::OnCreate() {
  OnClick("btn_path", &JobSlotRenderer::GoToJob);
  OnClick("btn_item", &JobSlotRenderer::GoToJob);
  // A finger that is down on one face must find it still there when it lifts.
  for (Button* face : {btn_path, btn_item}) {
    face->onPress = [this] { alternation_.SetPaused(true); };
    face->onRelease = [this] { alternation_.SetPaused(false); };
  }
}

void JobSlotRenderer::Init(JobId jId) {
  jobId = jId;
  node->name = NameOf(jId);
  ShowStars();
  const std::shared_ptr<Job> job = JobFactory::GetJob(jId, 0);
  txt_name->SetNumber(job->number);

  // A kind's icon goes before the swamp's blue button, so a swamp job with an icon does not turn
  // blue.
  if (const std::string_view icon = KindIcon(*job); !icon.empty()) {
    btn_path->picture = iconsAtlas.Get(icon);
    MoveNumberToPlaque();
  } else if (job->missionId == MissionId::swamp) {
    btn_path->picture = iconsAtlas.Get("btn_path_blue");
  }

  if (const ItemId* wanted = WantedItemOf(job->plane)) {
    img_item->picture = ItemPicture(*wanted);
    MoveNumberToPlaque();
    alternation_ = Start(AlternateItemAndButton());
  }
}

void JobSlotRenderer::ShowStars() {
  const int won = GameControl::jobsLog->HighestLevelWon(jobId);
  int level = 0;
  for (Sprite* star : {go_star_left, go_star_center, go_star_right}) {
    // Levels count from 0: a highest level of 1 leaves the left and centre stars as they are and
    // empties the right one. A value below 0 empties all three.
    if (level++ > won) star->picture = iconsAtlas.Get("star_empty");
  }
}

// Sets absolute values, so a job with both an icon and a wanted item can come through here twice.
void JobSlotRenderer::MoveNumberToPlaque() {
  go_plaque->Show();
  txt_name->position = go_plaque->position;
  txt_name->SetScale(PLAQUE_NUMBER_SCALE);
}

void JobSlotRenderer::GoToJob() {
  // The id is used before Close, which destroys the trail and this button with it. Nothing after
  // that may touch a member.
  GameControl::SetActiveJob(jobId);
  node->InParents<PathRenderer>()->Close();
  mcm->SetActive(ScreenId::Objectives);
}

Sequence JobSlotRenderer::ButtonGlow() {
  return PlayAnimLoop(go_glow, AnimationFactory::LoadAnimation(AnimationId::path_button_glow), AnimRest::Nothing,
                      AnimPace::OnBeat);
}

Sequence JobSlotRenderer::AlternateItemAndButton() {
  // On the beat, with the other slow things of the path.
  co_await BeatAfter(FIRST_BUTTON_SECONDS);
  // Never ends by itself. The item's face comes first, and each face has its own length of stay.
  for (bool item = true;; item = !item) {
    btn_path->SetShown(!item);
    btn_item->SetShown(item);
    co_await BeatAfter(item ? ITEM_SECONDS : BUTTON_SECONDS);
  }
}

}  // namespace fern
