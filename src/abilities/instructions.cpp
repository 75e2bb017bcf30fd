/*
 * Chooses a text key from the kind of ability and, for many kinds, from how many picks are still
 * open. It only reads the ability, so it can be asked again after each tap. Three schemes are in
 * use: a key per number of picks left, a key for before and after the first pick, and one fixed
 * key.
 */
#include "abilities/instructions.h"

#include "core/lists.h"

namespace fern {
namespace {

// The keys are for one pick left, for two, and so on.
std::string ByPicksLeft(const Ability& ability, std::initializer_list<const char*> keys) {
  // With two picks and none made, two are left and the second key is used; after one tap it is the
  // first. No picks left, or more than there are keys, gives an empty string instead of reading
  // past the list.
  const int left = ability.nPicks - Count(ability.selectedCoords);
  return left >= 1 && left <= Count(keys) ? keys.begin()[left - 1] : "";
}

}  // namespace

std::string InstructionFor(const Ability& ability, int bugsOnBoard) {
  using enum AbilityTypeId;
  switch (ability.typeId) {
    case pick_hit:
    case pick:
    case pick_giant:
    case pick_extra_1:
    case pick_in_web:
    case pick_around:
    case pick_in_goo:
    case pick_in_mud:
    case pick_in_ice:
    case pick_in_thorns:
    case pick_top:
    case pick_bottom:
    case pick_sides: return ByPicksLeft(ability, {"AB_PICK_CHOOSE_1", "AB_PICK_CHOOSE_2"});
    case change_stones_color: return ByPicksLeft(ability, {"AB_CHOOSE_1_STONE", "AB_CHOOSE_2_STONES"});
    case pick_in_water: return ByPicksLeft(ability, {"AB_CHOOSE_IN_WATER_1", "AB_CHOOSE_IN_WATER_2"});
    case pick_2_adjacent_in_row:
    case pick_2_adjacent_in_column: return ByPicksLeft(ability, {"AB_CHOOSE_1", "AB_CHOOSE_2"});
    case pick_3_adjacent_in_row:
    // With a single key, the prompt appears only when one pick is left; if three are required, the
    // first two taps go without text.
    case pick_3_adjacent_in_column: return ByPicksLeft(ability, {"AB_CHOOSE_1"});
    case remove_goo:
      return ByPicksLeft(ability, {"AB_CHOOSE_REMOVE_GOO_1", "AB_CHOOSE_REMOVE_GOO_2", "AB_CHOOSE_REMOVE_GOO_3"});
    case remove_ice:
      return ByPicksLeft(ability, {"AB_CHOOSE_REMOVE_ICE_1", "AB_CHOOSE_REMOVE_ICE_2", "AB_CHOOSE_REMOVE_ICE_3"});
    case remove_thorns:
      return ByPicksLeft(ability,
                         {"AB_CHOOSE_REMOVE_THORNS_1", "AB_CHOOSE_REMOVE_THORNS_2", "AB_CHOOSE_REMOVE_THORNS_3"});
    case swap:
    case swap_water:
    // The numbers in these keys count the taps and not the picks left, so the order is reversed:
    // with one pick left, the text for tap 2 is due.
    case swap_goo: return ByPicksLeft(ability, {"AB_SWAP_INST_2", "AB_SWAP_INST_1"});
    case swap_columns:
    case swap_adjacent_columns: return ByPicksLeft(ability, {"AB_SWAP_COLUMNS_INST_2", "AB_SWAP_COLUMNS_INST_1"});
    case swap_rows:
    case swap_adjacent_rows: return ability.selectedCoords.empty() ? "AB_SWAP_ROWS_INST_1" : "AB_SWAP_ROWS_INST_2";
    // Depends only on whether a first pick exists, so a third or later pick would show the same
    // text as the second.
    case paint: return ability.selectedCoords.empty() ? "AB_PAINT_CHOOSE_1" : "AB_PAINT_CHOOSE_2";
    case headbutt: return "AB_CHOOSE_HEADBUTT";
    // A lone bug in the window is selected by SpotBug without a tap, so there is nothing to ask
    // for.
    case take_bug: return bugsOnBoard > 1 ? "AB_TAKE_BUG_CHOOSE" : "";
    case decrease_mp: return "AB_DECREASE_MP_INST";
    case reveal: return "AB_TAP_TO_CONTINUE";
    case activate: return "AB_ACTIVATE_INST";
    case infuse_line_h: return "AB_INFUSE_LINE_H_INST";
    case move_left: return "AB_MOVE_LEFT_INST";
    case move_right: return "AB_MOVE_RIGHT_INST";
    case move_down: return "AB_MOVE_DOWN_INST";
    case pick_in_corner: return "AB_PICK_IN_CORNER_INST";
    case match_2: return "AB_MATCH_2_INST";
    case match_2_horizontal: return "AB_MATCH_2_HORIZONTAL_INST";
    case match_2_vertical: return "AB_MATCH_2_VERTICAL_INST";
    case match_2_water: return "AB_MATCH_2_WATER_INST";
    case sweep_row:
    case sweep_stones_row: return "AB_SWEEP_ROW_INST";
    case sweep_stones_column: return "AB_SWEEP_STONES_COLUMN_INST";
    default: return "";
  }
}

}  // namespace fern
