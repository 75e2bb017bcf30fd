#include "screens/battle/battle_ending.h"

#include "shell/shell.h"

namespace fern {

Sequence ShowBattleResult(BattleResult result) {
  co_await Wait(0.7);
  mcm->ShowModal(result.won ? ScreenId::Result_OK : ScreenId::Result_NOK);
}

}  // namespace fern
