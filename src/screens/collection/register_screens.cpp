#include "screens/collection/register_screens.h"

#include "shell/shell.h"

namespace fern {

void RegisterCollectionScreens() {}

}  // namespace fern
