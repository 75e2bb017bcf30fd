#include "screens/collection/register_screens.h"

#include "screens/collection/creature_slot_renderer.h"
#include "shell/shell.h"

namespace fern {

void RegisterCollectionScreens() {
  FERN_REGISTER_COMPONENT(CreatureSlot_Renderer);
}

}  // namespace fern
