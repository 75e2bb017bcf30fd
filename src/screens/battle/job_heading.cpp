/*
 * Fills a heading with a job's region, number and difficulty.
 */
#include "screens/battle/job_heading.h"

#include "battle/job.h"
#include "shell/widgets/icons.h"

namespace fern {

void JobHeading::Show(const Job& job) {
  using GameControl::iconsAtlas;
  spr_region->picture = RegionIcon(job.regionId);
  txt_number->SetNumber(job.number);
  for (int i = 0; i < go_difficulty_stars->ChildCount(); ++i) {
    // Levels count from 0, so level 0 lights one star and level 1 two.
    go_difficulty_stars->Child(i)->Get<Sprite>()->picture = iconsAtlas.Get(i > job.level ? "star_gray" : "star");
  }
}

}  // namespace fern
