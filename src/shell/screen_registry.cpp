/*
 * Ties screen ids to their kinds and object names through a fixed table, and object names to
 * layout paths through a map that fills as screens are registered. Registration turns an id into
 * its object name first, and LayoutOf later searches by that same name. The name is the key, not
 * the id, because the pack screen is listed under None and could not be told apart by id.
 */
#include "shell/screen_registry.h"

#include <map>

namespace fern {
namespace {

using enum ScreenKind;

// An object name does not always follow from its id, as Offer with "go_scr_special_offer" shows,
// so each row spells it out. Names must stay unique, since two rows with the same name would share
// one layout.
constexpr ScreenEntry SCREENS[] = {
    {ScreenId::Home, ResetScreen, "go_scr_home"},
    {ScreenId::Daily_Gift, Modal, "go_scr_daily_gift"},
    {ScreenId::EULA, Modal, "go_scr_eula"},
    {ScreenId::Shop, Screen, "go_scr_shop"},
    {ScreenId::Shop2, Screen, "go_scr_shop_2"},
    {ScreenId::Inventory, ResetScreen, "go_scr_inventory"},
    {ScreenId::Creatures, ResetScreen, "go_scr_creatures"},
    {ScreenId::Challenges, ResetScreen, "go_scr_challenges"},
    {ScreenId::Map, ResetScreen, "go_scr_map"},
    {ScreenId::Region, ResetScreen, "go_scr_region"},
    {ScreenId::Path, Screen, "go_scr_path"},
    {ScreenId::Objectives, ResetScreen, "go_scr_objectives"},
    {ScreenId::Opponent, Modal, "go_scr_opponent"},
    {ScreenId::Team, Screen, "go_scr_team"},
    {ScreenId::Game, ResetScreen, "go_scr_game"},
    {ScreenId::Unlocks, Modal, "go_scr_unlocks"},
    {ScreenId::Player, Modal, "go_scr_player"},
    {ScreenId::Result_OK, Modal, "go_scr_result_ok"},
    {ScreenId::Result_NOK, Modal, "go_scr_result_nok"},
    {ScreenId::GameMenu, Modal, "go_scr_game_menu"},
    {ScreenId::Interaction, Modal, "go_scr_interaction"},
    {ScreenId::No_Energy, Modal, "go_scr_no_energy"},
    {ScreenId::No_Internet, Modal, "go_scr_no_internet"},
    {ScreenId::Speed, Overlay, "go_scr_speed"},
    {ScreenId::Exit, Modal, "go_scr_exit"},
    {ScreenId::Offer, Modal, "go_scr_special_offer"},
    {ScreenId::Where, Modal, "go_scr_where"},
    {ScreenId::Creature_Detail, Screen, "go_scr_creature_detail"},
    {ScreenId::Creature_Color_Filter, Modal, "go_scr_creature_color_filter"},
    {ScreenId::Creature_Species_Filter, Modal, "go_scr_creature_species_filter"},
    {ScreenId::Creatures_Order, Modal, "go_scr_creatures_order"},
    {ScreenId::Creature_Select, Screen, "go_scr_creature_select"},
    {ScreenId::Ability_Help, Modal, "go_scr_help_ability"},
    {ScreenId::Help, Modal, "go_scr_help"},
    {ScreenId::Confirm, Modal, "go_scr_confirm"},
    {ScreenId::Reward_Card, Modal, "go_scr_reward_card"},
    {ScreenId::Reward_Clothes, Modal, "go_scr_reward_clothes"},
    {ScreenId::Save_Game_Conflict, Modal, "go_scr_save_game"},
    {ScreenId::Settings, ResetScreen, "go_scr_settings"},
    {ScreenId::PackInfo, Modal, "go_scr_pack_info"},
    {ScreenId::Updating, Modal, "go_scr_updating"},
    {ScreenId::Video_Help, Modal, "go_scr_video_help"},
    {ScreenId::Event_Christmas, Modal, "go_scr_event"},
    {ScreenId::AskLike, Modal, "go_scr_ask_like"},
    {ScreenId::AskRate, Modal, "go_scr_ask_rate"},
    {ScreenId::Suggestions, Modal, "go_scr_suggestion"},
    {ScreenId::Creature_Home_Swap, Modal, "go_scr_creature_swap"},
};

// The transparent comparator lets LayoutOf search with a string_view, without building a string
// first.
std::map<std::string, std::string, std::less<>> layouts;

}  // namespace

std::span<const ScreenEntry> AllScreens() { return SCREENS; }

// The first row with the id wins. An id without a row, such as None or Message, comes back with
// the kind NoObject and an empty name.
ScreenEntry EntryOf(ScreenId id) {
  for (const ScreenEntry& entry : SCREENS) {
    if (entry.id == id) return entry;
  }
  return {id, NoObject, ""};
}

// The path is copied, so the caller's text need not outlive the call. A second registration
// replaces the first.
void RegisterScreen(ScreenId id, std::string_view layout) { layouts[std::string(EntryOf(id).objectName)] = layout; }

void RegisterPackScreen(std::string_view layout) { layouts[std::string(PACK_SCREEN.objectName)] = layout; }

std::string LayoutOf(const ScreenEntry& entry) {
  const auto layout = layouts.find(entry.objectName);
  return layout == layouts.end() ? "" : layout->second;
}

}  // namespace fern
