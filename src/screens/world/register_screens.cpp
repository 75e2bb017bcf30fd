#include "screens/world/register_screens.h"

#include "shell/shell.h"

namespace fern {

void RegisterWorldScreens() {}

}  // namespace fern
