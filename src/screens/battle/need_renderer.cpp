/*
 * Shows one requirement, choosing by its concrete class between a creature's picture and an icon
 * with a count. A class that is not listed gets only its mark, met or not.
 */
#include "screens/battle/need_renderer.h"

#include <fmt/core.h>

#include "core/text.h"

namespace fern {

void NeedRenderer::Init(const JobPrecondition& need) {
  spr_check->picture = GameControl::iconsAtlas.Get(need.CheckTeam() ? "ic_check" : "nok");
  if (const auto* creature = dynamic_cast<const JobPreconditionCreature*>(&need)) {
    picture->Show(creature->cardId);
  } else if (const auto* role = dynamic_cast<const JobPreconditionType*>(&need)) {
    ShowCount("class_" + LowerName(role->type), *role);
  } else if (const auto* habitat = dynamic_cast<const JobPreconditionRegion*>(&need)) {
    ShowCount("set_" + LowerName(habitat->regionId), *habitat);
  } else if (const auto* species = dynamic_cast<const JobPreconditionSpecies*>(&need)) {
    ShowCount("family_" + LowerName(species->family), *species, "+");
  }
}

void NeedRenderer::ShowCount(const std::string& icon, const CountedJobPrecondition& need, std::string_view suffix) {
  spr_kind->picture = GameControl::iconsAtlas.Get(icon);
  // The stored number is one less than the count shown: 2 appears as "3", or as "3+" for a
  // species.
  txt_number->SetText(fmt::format("{}{}", need.number + 1, suffix));
}

}  // namespace fern
