/*
 * Checks the taps that an ability turns down, and that a refusal leaves the use open with its
 * earlier picks intact. The table pairs a kind and a board with taps of which the last is refused,
 * and one loop plays them through the shared battle fixture. Further tests cover cells under a
 * bug, a second tap on a picked cell, and a race for tiles, where a swap must still be accepted.
 */
#include "abilities/ability_battle.h"

namespace fern {
namespace {

using enum AbilityTypeId;
using RefusedPicks = AbilityBattle;
using Picks = std::vector<Coords>;

// The last tap is refused, with this text or with none.
struct Refusal {
  Kind kind;
  // Row y 0 of the board. The two rows above it are filled with `_`, so a tap at y 1 or 2 lands on
  // one of those.
  const char* bottomRow;
  // The taps before the last one must be accepted, and the list cannot be empty.
  Picks taps;
  // An empty text means that the tap is dropped without a message.
  const char* errorKey;
};

// clang-format off
const Refusal REFUSALS[] = {
    {pick, "# b c d", {{0, 0}}, "AB_PICK_INVALID"},
    {pick, "@ b c d", {{0, 0}}, "AB_PICK_INVALID"},
    {pick, "a~:ice b c d", {{0, 0}}, "AB_PICK_NOT_IN_WATER"},
    {pick, "u:ice b c d", {{0, 0}}, "AB_PICK_INVALID_MATERIAL"},
    {pick, "u b c d", {{0, 0}}, "AB_PICK_INVALID_UNIQUE"},
    {pick, ". b c d", {{0, 0}}, ""},
    {activate, "a b- c d", {{0, 0}}, "AB_ACTIVATE_INVALID"},
    {activate, "a-:ice2 b- c d", {{0, 0}}, "AB_PICK_INVALID_UNDER_SOMETHING"},
    {remove_goo, "a:ice b:goo c d", {{0, 0}}, ""},
    {pick_hit, "B b c d", {{0, 0}}, ""},
    {pick_hit, "Y:ice b c d", {{0, 0}}, ""},
    {headbutt, "a:rock_crystal # c d", {{0, 0}}, "AB_HEADBUTT_INVALID"},
    {pick_in_ice, "a:goo b c d", {{0, 0}}, "AB_NOT_ICE"},
    {pick_in_goo, "a:ice b c d", {{0, 0}}, "AB_PICK_INVALID_MATERIAL"},
    {pick_in_goo, "a b c d", {{0, 0}}, "AB_NOT_GOO"},
    {pick_in_mud, ". b c d", {{0, 0}}, "AB_PICK_INVALID_EMPTY"},
    {pick_in_mud, "u:mud b c d", {{0, 0}}, "AB_PICK_INVALID_UNIQUE"},
    {pick_in_water, "a~:ice b~ c d", {{0, 0}}, "AB_PICK_NOT_WATER"},
    {pick_in_water, "u~ b c d", {{0, 0}}, "AB_PICK_INVALID_UNIQUE"},
    {pick_top, "a b c d", {{0, 1}}, "AB_PICK_TOP_NOT_TOP"},
    {pick_top, "# b c d", {{0, 0}}, "AB_PICK_INVALID"},
    {pick_bottom, "a b c d", {{0, 1}}, "AB_PICK_BOTTOM_NOT_BOTTOM"},
    {pick_in_corner, "a b c d", {{0, 1}}, "AB_PICK_IN_CORNER_NOT_CORNER"},
    {pick_sides, "a b c d", {{1, 0}}, "AB_PICK_SIDES_NOT_SIDES"},
    {pick_2_adjacent_in_row, "a b c d", {{1, 0}, {3, 0}}, "AB_PICK_2_ADJACENT_ROW_NOT_ADJACENT"},
    {pick_2_adjacent_in_row, "a b~ c d", {{0, 0}}, "AB_PICK_NOT_IN_WATER"},
    {pick_2_adjacent_in_column, "a b c d", {{1, 1}, {2, 1}}, "AB_PICK_2_ADJACENT_COLUMN_NOT_ADJACENT"},
    {match_2_vertical, "a a c d", {{1, 0}}, "AB_MATCH_2_NOT_2"},
    {match_2, "a~ a c d", {{1, 0}}, "AB_MATCH_2_NOT_2"},
    {change_stones_color, "R b c d", {{0, 0}}, ""},
    {change_stones_color, "a b c d", {{0, 0}}, ""},
    {infuse_line_h, "a| b c d", {{0, 0}}, ""},
    {sweep_row, "# b~ u .", {{1, 0}}, "AB_SWEEP_ROW_NOT_VALID"},
    {sweep_stones_row, "a b c R~", {{1, 0}}, "AB_SWEEP_ROW_NOT_VALID"},
    {sweep_stones_column, "a R c d", {{0, 0}}, "AB_SWEEP_STONES_COLUMN_NOT_VALID"},
    {move_left, "a b c d", {{0, 0}}, "AB_MOVE_ONE_CELL_INVALID"},
    {move_left, "# b c d", {{1, 0}}, ""},
    {move_down, "# b c d", {{0, 1}}, "AB_MOVE_ONE_CELL_INVALID"},
    {move_right, "a b:ice c d", {{0, 0}}, "AB_MOVE_ONE_CELL_INVALID"},
    {move_right, "a a c d", {{0, 0}}, ""},
    {swap, "a b c a", {{0, 0}, {3, 0}}, ""},
    {swap, "a~ b c d", {{0, 0}}, ""},
    {swap, "a:goo b c d", {{0, 0}}, ""},
    {swap, "u b c d", {{0, 0}}, ""},
    {swap_goo, "a:ice b c d", {{0, 0}}, ""},
    {swap_water, "a~ b~ a~ d", {{0, 0}, {2, 0}}, ""},
    {SwapDown, "a b c d", {{0, 1}, {0, 0}}, ""},
    {swap_columns, "a b c d", {{0, 0}, {0, 1}}, ""},
    {swap_adjacent_columns, "a b c d", {{0, 0}, {2, 0}}, "AB_SWAP_ADJACENT_COLUMNS_NOT_ADJACENT"},
    {swap_adjacent_rows, "a b c d", {{0, 0}, {0, 2}}, "AB_SWAP_ADJACENT_ROWS_NOT_ADJACENT"},
    {swap_rows, "# # @ a:ice", {{0, 2}, {0, 0}}, ""},  // No pair of cells can change places.
};
// clang-format on

TEST_F(RefusedPicks, AreDroppedWithTheirReasonAndCostNothing) {
  for (const Refusal& refusal : REFUSALS) {
    // Names the kind and the row in a failure, since all the cases share one test.
    SCOPED_TRACE(NameOf(refusal.kind) + " on " + refusal.bottomRow);
    // A fight, so that pick_hit has yellow opponents to aim at. The new battle also clears the
    // error of the case before.
    Start({"_ _ _ _", "_ _ _ _", refusal.bottomRow}, Fight());
    const Drawing before = Outcome();
    const AbilityPtr ability = Use(refusal.kind);
    for (const Coords tap : refusal.taps) Tap(tap);

    EXPECT_EQ(view.error, refusal.errorKey);
    // The use is still waiting for a pick, neither finished nor cancelled.
    EXPECT_EQ(ability->state, AbilityState::SelectCoords);
    // Everything but the refused tap. In the pick_2_adjacent_in_row case with taps (1, 0) and (3,
    // 0), just (1, 0) remains.
    EXPECT_EQ(ability->selectedCoords, Picks(refusal.taps.begin(), refusal.taps.end() - 1));
    EXPECT_THAT(manager->Highlighted(), testing::Not(testing::Contains(refusal.taps.back())));
    EXPECT_EQ(Outcome(), before);
    EXPECT_EQ(game->p1Mana, MANA);
  }
}

TEST_F(RefusedPicks, ABugGuardsItsCell) {
  for (const Kind kind : {pick, pick_in_goo, pick_in_water}) {
    Start({"a~ b~", "c~ d~"}, WithBugs(1));
    const Coords bug = battle->flow.GetBugs().List().front().start;
    // The water is taken from under the bug, so that plain pick cannot refuse the cell for being
    // wet. The cell now also fails what the other two kinds look for, goo and water, yet the
    // message is still about the bug: that check comes first.
    game->plane->At(bug).underground = CellMaterialId::none;
    Use(kind);
    Tap(bug);
    EXPECT_EQ(view.error, "AB_PICK_INVALID_BUG") << kind;
  }
}

// Taking a pick back is not a refusal: the instruction returns from the second step to the first
// and no error is shown.
TEST_F(RefusedPicks, ASecondTapOnACellTakesItOutOfTheSelection) {
  Start({"a b c", "d e f"});
  const AbilityPtr ability = Use(swap);
  Tap({1, 1});
  EXPECT_EQ(manager->Highlighted(), (Picks{{1, 1}}));
  EXPECT_EQ(view.top, "AB_SWAP_INST_2");

  Tap({1, 1});
  EXPECT_EQ(ability->selectedCoords, Picks{});
  EXPECT_EQ(manager->Highlighted(), Picks{});
  EXPECT_EQ(view.top, "AB_SWAP_INST_1");
  EXPECT_EQ(view.error, "");
}

TEST_F(RefusedPicks, SwapWorksInARaceForTiles) {
  Start({"a b c", "d e f"}, {.opponents = {ColorId::Yellow}, .fight = TaskType::FightTiles});
  game->activeTask->p1ExpandCellType = CellMaterialId::expand_1;
  game->activeTask->p2ExpandCellType = CellMaterialId::expand_2;
  // The ground under c is marked as the opponent's. Water is kept in the same field and rules a
  // swap out, so this makes sure that a claimed cell is not treated like a wet one.
  battle->At(2, 1).underground = CellMaterialId::expand_2;
  Use(swap);
  Tap({0, 0});
  Tap({2, 1});
  // The a and c tiles did not form the pair here: d at the bottom left and c at the top right
  // changed places, as on unclaimed ground.
  EXPECT_EQ(Outcome(), (Drawing{"a b d", "c e f"}));
}

}  // namespace
}  // namespace fern
