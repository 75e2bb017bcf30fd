#include "screens/battle/register_screens.h"

#include "shell/shell.h"

namespace fern {

void RegisterBattleScreens() {}

}  // namespace fern
