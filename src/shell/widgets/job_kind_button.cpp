/*
 * Sets the sign for a job's kind and remembers the kind for the help window.
 */
#include "shell/widgets/job_kind_button.h"

#include "core/text.h"
#include "shell/dialogs/simple_help.h"

namespace fern {

void JobKindButton::Show(JobType type) {
  using enum JobType;
  using GameControl::iconsAtlas;
  jobType = type;
  node->SetShown(type != None);
  if (type == None) return;
  const bool isFight = type == fight_ko || type == fight_collect || type == fight_tiles;
  const Picture* kind = iconsAtlas.Get("job_" + LowerName(type));
  // The three fights share one large sign and show their own as the small one; other kinds show
  // theirs large.
  node->Get<Sprite>()->picture = isFight ? iconsAtlas.Get("job_fight") : kind;
  img_job_subtype->picture = kind;
  img_job_subtype->SetShown(isFight);
}

void JobKindButton::ShowHelp() { mcm->ShowModal<SimpleHelp>(ScreenId::Help)->Init(jobType); }

}  // namespace fern
