#pragma once

#include "core/creature_ids.h"
#include "core/text.h"
#include "core/world_ids.h"
#include "shell/shell.h"

// The emblems that many screens show.
namespace fern {

inline const Picture* RegionIcon(RegionId region) { return GameControl::iconsAtlas.Get("region_" + LowerName(region)); }
// The same emblem, flat and square, for where it stands among round buttons and does nothing.
inline const Picture* HabitatIcon(RegionId region) {
  return GameControl::iconsAtlas.Get("habitat_" + LowerName(region));
}

inline const Picture* FamilyIcon(CreatureFamily family) {
  return GameControl::iconsAtlas.Get("family_" + LowerName(family));
}

inline const Picture* SideIcon(PositionId side) { return GameControl::iconsAtlas.Get("side_" + LowerName(side)); }

}  // namespace fern
