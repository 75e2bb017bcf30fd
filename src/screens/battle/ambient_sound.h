#pragma once

#include "core/world_ids.h"
#include "engine/sequence.h"

namespace fern {

// The region's birds, now and then, for ever.
Sequence PlayAmbientSound(RegionId region);

}  // namespace fern
