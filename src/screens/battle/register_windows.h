#pragma once

namespace fern {

// The briefing, and the windows that open over a battle.
void RegisterBattleWindows();

}  // namespace fern
