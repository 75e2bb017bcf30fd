/*
 * Registers the collection's classes and its screens in two separate lists, all from one function.
 * The first list takes the component classes, from whole screens down to single slots and buttons;
 * the second pairs screen ids with paths.
 */
#include "screens/collection/register_screens.h"

#include "screens/collection/creature_data_renderer.h"
#include "screens/collection/creature_select.h"
#include "screens/collection/creature_slot_renderer.h"
#include "screens/collection/creature_swap_renderer.h"
#include "screens/collection/creatures_renderer.h"
#include "screens/collection/filter_windows.h"
#include "screens/collection/inventory_renderer.h"
#include "screens/collection/team_editor.h"
#include "shell/shell.h"

namespace fern {

void RegisterCollectionScreens() {
  // Parts that live inside a screen, such as a slot or a portrait, need a line here as much as the
  // screens themselves do.
  FERN_REGISTER_COMPONENT(CreatureSlot_Renderer);
  FERN_REGISTER_COMPONENT(CreaturesRenderer);
  FERN_REGISTER_COMPONENT(FilterColor);
  FERN_REGISTER_COMPONENT(FilterSpecies);
  FERN_REGISTER_COMPONENT(SpeciesButtonRenderer);
  FERN_REGISTER_COMPONENT(Order);
  FERN_REGISTER_COMPONENT(TeamEditor);
  FERN_REGISTER_COMPONENT(CreatureSwapRenderer);
  FERN_REGISTER_COMPONENT(CreatureSelect);
  FERN_REGISTER_COMPONENT(CreatureDataRenderer);
  FERN_REGISTER_COMPONENT(CreaturePortrait);
  FERN_REGISTER_COMPONENT(RankUpPage);
  FERN_REGISTER_COMPONENT(ProgressItemRenderer);
  FERN_REGISTER_COMPONENT(InventoryRenderer);
  FERN_REGISTER_COMPONENT(InventorySlot_View);
  // No class is named in these lines, only an id and a path, so a new screen takes a line here as
  // well as one above for its class.
  RegisterScreen(ScreenId::Creature_Detail, "collection/creature_detail");
  RegisterScreen(ScreenId::Inventory, "collection/inventory");
  RegisterScreen(ScreenId::Creatures, "collection/creatures");
  RegisterScreen(ScreenId::Creature_Color_Filter, "collection/color_filter");
  RegisterScreen(ScreenId::Creature_Species_Filter, "collection/species_filter");
  RegisterScreen(ScreenId::Creatures_Order, "collection/order");
  RegisterScreen(ScreenId::Team, "collection/team");
  RegisterScreen(ScreenId::Creature_Home_Swap, "collection/swap");
  RegisterScreen(ScreenId::Creature_Select, "collection/select");
}

}  // namespace fern
