#pragma once

#include "engine/sequence.h"
#include "meta/settle_battle.h"

namespace fern {

// Opens what follows a settled battle: a new land at once, or after a breath the won or the lost window.
Sequence ShowBattleResult(BattleResult result);

}  // namespace fern
