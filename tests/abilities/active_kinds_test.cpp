// Every kind that has a button, carried from the press to the next move.

#include "abilities/ability_battle.h"
#include "core/lists.h"

namespace fern {
namespace {

using enum AbilityTypeId;

// The kind of battle a case needs; SetupOf turns it into a setup.
enum Level { PLAIN, FIGHT, TILE_RACE, UNBURY, ONE_BUG };

// One row of the table: the board, the taps and what the use must leave behind. Coordinates start
// at the bottom left, so on a two-row board the tap (1, 1) lands on the middle of the first line
// drawn. In the result, `x` marks a cell that loses only its layer: pick_3_adjacent_in_row takes a
// and b, but the iced c merely loses its ice.
struct Case {
  Kind kind;
  // pick_in_goo costs 7 and its G stone brings in 1, so 6 is spent. A negative number is a gain:
  // recharge at -1 takes the mana from 15 to 16.
  int manaSpent;  // At no stars, less what its own stones bring in.
  Drawing before;
  std::vector<Coords> taps;
  Drawing after;  // Empty when the board is left as it was.
  Level level = PLAIN;
  // Where the move goes on after the use. Swap resumes at Matching, since the exchanged tiles may
  // now form a match, and shuffle at Waiting.
  SubState resumesAt = SubState::Removing;
  // Random values to script, in the order they are drawn. In the match_2 case the tapped a has
  // three equal neighbours, and the drawn 2 picks the one above it.
  std::vector<int> draws;
};

constexpr SubState MATCHING = SubState::Matching;
// For kinds that need nothing special on the board. Its six tiles all differ, so no tile can be
// mistaken for another in the result.
const Drawing ANY = {"a b c", "d e f"};

// clang-format off
const Case CASES[] = {
    // One cell at a time
    {pick, 8, {"a b c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_hit, 8, {"a Y c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}, FIGHT},
    {paint, 9, ANY, {{1, 1}}, {}, TILE_RACE},
    {headbutt, 10, {"a b c", "d # f"}, {{1, 0}}, {"a b c", "d x f"}},
    {activate, 7, {"a b| c", "d e f"}, {{1, 1}}, {"a . c", "d . f"}},
    {remove_goo, 6, {"a b:goo c", "d e f"}, {{1, 1}}, {"a x c", "d e f"}},
    {remove_ice, 6, {"a b:snow c", "d e f"}, {{1, 1}}, {"a x c", "d e f"}},
    {remove_thorns, 6, {"a b:thorns c", "d e f"}, {{1, 1}}, {"a x c", "d e f"}},
    {pick_in_web, 7, {"a b:spiderweb c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_in_goo, 7 - 1, {"a G:goo c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_in_mud, 7, {"a b:mud c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_in_ice, 7, {"a G:ice2 c", "d e f"}, {{1, 1}}, {"a x c", "d e f"}},
    {pick_in_thorns, 7, {"a b:thorns c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_in_water, 7, {"a b~ c", "d e f"}, {{1, 1}}, {"a . c", "d e f"}},
    {pick_top, 6, ANY, {{1, 1}}, {"a . c", "d e f"}},
    {pick_bottom, 7, ANY, {{1, 0}}, {"a b c", "d . f"}},
    {pick_in_corner, 7, ANY, {{2, 1}}, {"a b .", "d e f"}},
    {pick_sides, 8, ANY, {{0, 0}}, {"a b c", ". e f"}},
    {take_bug, 11, ANY, {}, {}, ONE_BUG},

    // Shapes
    {pick_2_adjacent_in_row, 11, ANY, {{1, 1}, {0, 1}}, {". . c", "d e f"}},
    {pick_2_adjacent_in_column, 11, ANY, {{1, 1}}, {"a . c", "d . f"}},
    {pick_3_adjacent_in_row, 13, {"a b c:ice", "d e f"}, {{1, 1}}, {". . x", "d e f"}},
    {pick_3_adjacent_in_column, 13, {"a b", "c d", "e f"}, {{0, 0}}, {"a b", ". d", ". f"}},
    {pick_giant, 13, {"a b~ c d", "u e f a"}, {{1, 0}}, {". b . d", "u . . a"}},
    {pick_around, 10, {"R b R~ R", "c R R d"}, {{1, 0}}, {". b R R", "c . . d"}},
    {match_2, 11, {"b a c", "a a a"}, {{1, 0}}, {"b . c", "a . a"}, PLAIN, SubState::Removing, {2}},
    {match_2_horizontal, 10, {"b a c", "a a d"}, {{1, 0}}, {"b a c", ". . d"}},
    {match_2_vertical, 10, {"b a c", "a a d"}, {{1, 0}}, {"b . c", "a . d"}},
    {match_2_water, 12, {"b c d", "e a~ a~"}, {{1, 0}}, {"b c d", "e . ."}},
    {pick_extra_1, 11, {"b c a", "a d a"}, {{0, 0}}, {"b c a", ". d ."}, PLAIN, SubState::Removing, {0}},
    {change_stones_color, 10, {"Y B Y:ice", "Y- d Y"}, {{2, 0}}, {"R B Y", "R- d R"}},
    {infuse_line_h, 11, ANY, {{1, 1}}, {"a b- c", "d e f"}},
    {infuse_line_d, 0, ANY, {{1, 1}}, {"a b\\ c", "d e f"}, PLAIN, SubState::Removing, {1}},
    {sweep_row, 12, {"a~ b c", "d e f"}, {{2, 1}}, {". . .", "d e f"}},
    {sweep_stones_row, 11 - 1, {"G b Y B~", "d Y f a"}, {{1, 1}}, {". b . B", "d Y f a"}},
    {sweep_stones_column, 11, {"Y Y", "a b", "Y c"}, {{0, 1}}, {". Y", "a b", ". c"}},

    // Exchanges
    {swap, 11, ANY, {{0, 0}, {2, 1}}, {"a b d", "c e f"}, PLAIN, MATCHING},
    {swap_goo, 10, {"a b c:goo", "d e f"}, {{0, 0}, {2, 1}}, {"a b d", "c e f"}},
    {swap_water, 10, {"a b c~", "d~ e f"}, {{0, 0}, {2, 1}}, {"a b d", "c e f"}},
    {SwapDown, 9, {"a b c", "u e f"}, {{2, 1}}, {"a b u", "c e f"}, PLAIN, MATCHING},
    {move_left, 6, ANY, {{1, 1}}, {"b a c", "d e f"}},
    {move_right, 6, ANY, {{1, 1}}, {"a c b", "d e f"}},
    {move_down, 7, ANY, {{1, 1}}, {"a e c", "d b f"}},
    {swap_columns, 13, {"a b c", "d e f:ice", "b c #"}, {{0, 0}, {2, 1}}, {"c b a", "d e f", "b c #"}, PLAIN, MATCHING},
    {swap_adjacent_columns, 11, ANY, {{2, 0}, {1, 1}}, {"a c b", "d f e"}, PLAIN, MATCHING},
    {swap_rows, 13, {"a b", "c d", "e f"}, {{0, 0}, {1, 2}}, {"e f", "c d", "a b"}, PLAIN, MATCHING},
    {swap_adjacent_rows, 0, ANY, {{0, 0}, {2, 1}}, {"d e f", "a b c"}, PLAIN, MATCHING},

    // Cells drawn at random
    {dig_token, 7, {"a:sand b c", "d e:sand f:sand"}, {}, {"a b c", "d . f"}, UNBURY},
    {lower_spheres, 7, {"u b u", "d:ice e f"}, {}, {"u b u", "d e ."}},
    {pick_random, 7, {"a~ b:ice u", "# e @"}, {}, {"a b u", "# . @"}},
    {pick_stone, 6 - 1, {"R~ G c", "d R:ice f"}, {}, {"R G c", "d . f"}},
    {change_color_random, 6, {"R G c", "d Y f"}, {}, {"R R c", "d R f"}},
    {transmutate, 6, {"R G c", "d R- f"}, {}, {"_ G c", "d R- f"}, PLAIN, MATCHING},
    {random_line_h, 8, {"R G c", "d R| f"}, {}, {"R- G c", "d R| f"}},
    {create_rune_v, 9, {"R G c", "d e f"}, {}, {"R| G c", "d e f"}},
    {create_rune_d, 10, {"R G c", "d R f"}, {}, {"R/ G c", "d R f"}, PLAIN, SubState::Removing, {1, 0}},

    // Creatures and the turn
    {decrease_mp, 0, ANY, {}, {}, FIGHT},
    {Paralyze, 0, ANY, {}, {}, FIGHT},
    {extra_turn, 0, ANY, {}, {}},
    {mana_recover, 0, ANY, {}, {}},
    {recharge, -1, ANY, {}, {}},
    {reveal, 5, {"a b c", "d:sand e f"}, {{0, 0}}, {}, UNBURY},
    {shuffle, 11, {"a- b c:ice", "u e f"}, {}, {"a- _ c", "u _ _"}, PLAIN, SubState::Waiting},
    {trick, 10, ANY, {}, {}},
};
// clang-format on

class ActiveKind : public AbilityBattle, public testing::WithParamInterface<Case> {
 protected:
  // FIGHT has a single opponent and ONE_BUG a single bug, so decrease_mp and take_bug find their
  // target without a tap and their cases list none. PLAIN falls to the default, an empty setup.
  static BattleSetup SetupOf(Level level) {
    switch (level) {
      case FIGHT: return Fight({ColorId::Yellow});
      case TILE_RACE: return {.opponents = {ColorId::Yellow}, .fight = TaskType::FightTiles};
      case UNBURY: return Unbury();
      case ONE_BUG: return WithBugs(1);
      default: return {};
    }
  }
};

// GoogleTest finds this by the type's namespace and, through PrintToStringParamName, builds the
// test's name from it. Names must be unique, so a second case for the same kind would clash with
// the first.
void PrintTo(const Case& c, std::ostream* out) { *out << c.kind; }

TEST_P(ActiveKind, IsCarriedToItsEnd) {
  const Case& c = GetParam();
  Start(c.before, SetupOf(c.level));
  // Taken through Outcome and not copied from the case, so both sides of the later comparison are
  // drawn in the same way.
  const Drawing untouched = Outcome();
  // Scripted after Start, so that nothing drawn while the battle is built can use up these values.
  for (const int draw : c.draws) GameControl::rand.Script({draw});

  // Kinds without taps run to their end inside this call.
  const AbilityPtr ability = Use(c.kind);
  for (const Coords tap : c.taps) Tap(tap);

  // An ASSERT, because the checks below describe a finished use and would only add noise if a pick
  // were still awaited. Reaching this point also means that the number of taps in the case is
  // right.
  ASSERT_EQ(manager->InUse(), nullptr);
  EXPECT_EQ(view.error, "");
  // A value left over means that the kind drew less often than its case says.
  EXPECT_EQ(GameControl::rand.ScriptedLeft(), 0);
  EXPECT_EQ(Outcome(), c.after.empty() ? untouched : c.after);
  EXPECT_EQ(game->p1Mana, MANA - c.manaSpent)
      << c.kind << " spent " << MANA - game->p1Mana << " mana, where its case says " << c.manaSpent
      << ": prices are set in src/abilities/ability_catalogue.cpp, and a kind with no entry there costs nothing";
  EXPECT_EQ(game->subState, c.resumesAt);
  // These two stay unspent after a successful use and can be pressed again.
  EXPECT_EQ(ability->used, c.kind != decrease_mp && c.kind != Paralyze);
  // These kinds leave no board moves pending. Shuffle is among them although it changes the tiles.
  // A new kind that behaves like this has to be added here, or its case fails.
  const Kind streamsRest[] = {decrease_mp, Paralyze, extra_turn, mana_recover, recharge, shuffle};
  EXPECT_EQ(game->boardMovesPending, !Contains(streamsRest, c.kind));
  EXPECT_EQ(view.top, "");

  battle->Settle();
  // The move may end with the player to act again or with something to acknowledge, depending on
  // the level. In both cases nothing may still be running.
  EXPECT_TRUE(battle->flow.AwaitsMove() || battle->flow.AwaitsAcknowledgement()) << game->subState;
  EXPECT_TRUE(battle->flow.IsAtRest());
}

INSTANTIATE_TEST_SUITE_P(All, ActiveKind, testing::ValuesIn(CASES), testing::PrintToStringParamName());

// Works in both directions: a kind that has an effect but no case fails, and so does a case whose
// kind has no effect. Adding an active kind therefore means adding a row above.
TEST(ActiveKinds, AreExactlyThoseWithACase) {
  for (const Kind kind : MembersOf<Kind>()) {
    const bool hasCase = FindIf(CASES, [kind](const Case& c) { return c.kind == kind; });
    EXPECT_EQ(EffectOf(kind).has_value(), hasCase) << kind;
  }
}

}  // namespace
}  // namespace fern
