// Thorns, dried mud and long ways down.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

// Maps each job to a function that fills in a `Level` when called; building the table runs none of
// them. `Board` takes rows, then columns, so `Board(8, 7)` has columns 0 to 6. Places are {column,
// row} with row 0 at the bottom, and `To` includes both ends. `L` is the difficulty. Some entries
// add up only for `L` from 0 to 2: arid_390 puts out three wasps and asks for `L + 1`.
const Definitions ARID_LEVELS = {
    {JobId::arid_10,
     [](Level& level, int L) {
       // The goals grow from 6, 3 and 6 at `L` = 0 to 12, 5 and 12 at `L` = 2. `tuber_1` is among
       // the tiles but in no task.
       level.Board(8, 7)
           .Tiles({pear, leaf_acacia, flower_red_2, tuber_1})
           .Collect({{pear, 3 * L + 6}, {leaf_acacia, L + 3}, {flower_red_2, 3 * L + 6}});
     }},
    {JobId::arid_20,
     [](Level& level, int L) {
       // The rocks mirror each other across eight columns, as 2 and 5 add up to 7.
       level.Board(8, 8)
           .Picture("backgrounds/savanna/savanna.2")
           .Tiles({leaf_lightbrown, leaf_baobab, apple_green, flower_red_2, tuber_1})
           .Materials({rock})
           .Lay(ROCK, {{2, 4}, {5, 4}})
           .Collect({{leaf_lightbrown, 2 * L + 5}, {leaf_baobab, L + 3}, {apple_green, 2 * L + 5}});
     }},
    {JobId::arid_30,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Picture("backgrounds/savanna/savanna.3")
           .Tiles({pear, leaf_acacia, seed_sunflower, almond, flower_red_2})
           .Materials({rock})
           .Lay(ROCK, {{2, 2}, {5, 2}, {2, 5}, {5, 5}})
           .Collect({{pear, 2 * L + 4}, {leaf_acacia, 2 * L + 4}, {seed_sunflower, 2 * L + 4}});
     }},
    {JobId::arid_40,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({leaf_lightbrown, leaf_baobab, apple_golden, tuber_1})
           .Materials({rock})
           .Specials({thorns})
           .Lay(ROCK, {{2, 5}, {5, 5}})
           .Lay(THORNS, {{3, 2}, {4, 2}})
           .Collect({{leaf_lightbrown, 2 * L + 4}, {leaf_baobab, L + 2}, {apple_golden, 2 * L + 4}});
     }},
    // Two tasks, but shown as a dig.
    {JobId::arid_50,
     [](Level& level, int L) {
       // `Bury` takes the lower left corner, then width and height: {1, 5} with 2 by 2 covers
       // columns 1 and 2, rows 5 and 6, just where the first patch of mud lies. Move a token and
       // its mud together. Two tokens are buried and `ByLevel` is given at most 2, so at the top
       // none is to spare.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({leaf_lightbrown, leaf_acacia, apple_green, olive_black})
           .Materials({dried_mud})
           .Specials({thorns})
           .Bury({1, 5}, 2, 2)
           .Bury({5, 1}, 2, 2)
           .Lay(THORNS, {{To(3, 4), To(3, 4)}})
           .Lay(DRIED_MUD, {{To(1, 2), To(5, 6)}, {To(5, 6), To(1, 2)}})
           .Collect({{leaf_lightbrown, 3 * L}})
           .AndTokens(ByLevel(L, 1, 2, 2))
           .Collect({{leaf_lightbrown, L + 3}, {leaf_acacia, L + 2}, {apple_green, L + 3}});
     }},
    {JobId::arid_60,
     [](Level& level, int L) {
       // The thorns fill row 3 from column 0 to 7, so no column is open all the way from the top
       // to the bottom.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({leaf_lightbrown, leaf_baobab, olive, tuber_1})
           .Specials({thorns})
           .Stones(1)
           .Lay(THORNS, {{To(0, 7), 3}})
           .Collect({{stone_bright_2, 1}, {leaf_lightbrown, 3 * L + 3}});
     }},
    {JobId::arid_70,
     [](Level& level, int) {
       // The function ignores `L`, so the fight can get harder only through the three line-ups,
       // which have one, two and three opponents. `NOBODY` keeps a place empty.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({flower_red_2})
           .Fight(TaskType::FightCollect)
           .And({{flower_red_2, 0}})
           .Against({NOBODY, n_zebra_1, NOBODY}, {NOBODY, n_zebra_1, n_wildebeest_1},
                    {n_wildebeest_2, n_chameleon_2, n_parakeet_1});
     }},
    {JobId::arid_80,
     [](Level& level, int L) {
       // The thorns form a cup that is open at the top: its foot is at {3, 1}, and its sides widen
       // to columns 1 and 5. The rock sits inside, on the middle one of seven columns.
       level.Board(8, 7)
           .Tiles({almond, leaf_acacia, seed_sunflower, tuber_1})
           .Materials({rock})
           .Specials({thorns})
           .Lay(ROCK, {{3, 3}})
           .Lay(THORNS, {{3, 1}, {2, 2}, {4, 2}, {1, To(3, 5)}, {5, To(3, 5)}})
           .Collect({{almond, 2 * L + 5}, {leaf_acacia, L + 4}, {seed_sunflower, 2 * L + 5}});
     }},
    {JobId::arid_90,
     [](Level& level, int L) {
       // The 28 at `L` = 0 is half of the board's 56 tiles, and each step of `L` adds 4.
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Tiles({flower_red_2, seed_brown, flower_violet, almond})
           .Seeds({{To(2, 4), 4}})
           .Expand(4 * L + 28)
           .And({{flower_red_2, 2 * L + 5}, {seed_brown, L + 4}, {flower_violet, L + 4}});
     }},
    {JobId::arid_100,
     [](Level& level, int L) {
       // The butterfly is put out but is in no task.
       level.Board(8, 7)
           .Tiles({almond, leaf_baobab, olive, tuber_1})
           .Specials({butterfly_morpho, thorns})
           .Bugs(butterfly_morpho, 1)
           .Lay(THORNS, {{3, 1}, {To(2, 4), To(2, 5)}})
           .Collect({{almond, 2 * L + 5}, {leaf_baobab, L + 4}, {olive, 2 * L + 5}});
     }},
    {JobId::arid_110,
     [](Level& level, int) {
       // The line-ups have two, two and three opponents, so the second differs from the first in
       // who fights, not in how many.
       level.Board(8, 9)
           .Kind(JobType::fight_tiles)
           .Tiles({branch})
           .FightForTiles()
           .Against({NOBODY, n_gazelle_1, n_turtle_1}, {NOBODY, n_jackal_1, n_chameleon_2},
                    {n_pangolin_1, n_rabbit_4, n_parakeet_1});
     }},
    {JobId::arid_120,
     [](Level& level, int L) {
       // The mud closes a ring around the pond: columns 2 and 5 at its sides, rows 1 and 5 below
       // and above it. If the pond moves or grows, all four strips have to follow.
       level.Board(8, 8)
           .Tiles({leaf_lightbrown, leaf_baobab, seed_sunflower, tuber_1})
           .Materials({water})
           .Specials({mud})
           .Pond({{To(3, 4), To(2, 4)}})
           .Lay(MUD, {{2, To(1, 5)}, {5, To(1, 5)}, {To(3, 4), 1}, {To(3, 4), 5}})
           .Collect({{leaf_lightbrown, L + 1, WATER}, {leaf_baobab, L + 1, WATER}, {seed_sunflower, L + 1, WATER}});
     }},
    {JobId::arid_130,
     [](Level& level, int) {
       // Three columns on either side and three rows above and below put the pond in the exact
       // middle of the board.
       level.Board(8, 9)
           .Kind(JobType::fight_ko)
           .Tiles({branch})
           .Materials({water})
           .Pond({{To(3, 5), To(3, 4)}})
           .Fight(TaskType::fight_ko)
           .Against({NOBODY, n_gazelle_1, n_parakeet_1}, {NOBODY, n_jackal_1, n_chameleon_2},
                    {n_hyena_1, n_rabbit_4, n_turtle_1});
     }},
    {JobId::arid_140,
     [](Level& level, int L) {
       // The third number of `Board` doubles the height to rows 0 to 15, which is what lets the
       // ladders end on 14 and 15. With `Draw(4)` giving 0 to 3, the stone starts in columns 2 to
       // 5, clear of the ladders at the edges. From `L` = 0 to 2 the rounds drop from 18 to 16
       // while the leaves asked for rise from 0 to 6.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Dynamic()
           .Tiles({leaf_lightbrown, leaf_acacia, flower_orange, flower_red_2})
           .Materials({rock, water})
           .Stones(1, {{2 + Draw(4), TOP_ROW}})
           .Ladder(ROCK, 0, 0, 14)
           .Ladder(ROCK, 7, 1, 15)
           .Stream(WATER, {1, 4}, ">>>>>>>")
           .Collect({{stone_bright_2, 1}, {leaf_lightbrown, 3 * L}});
     }},
    {JobId::arid_150,
     [](Level& level, int L) {
       // Each arrow of a stream is one tile and the way it flows. Eight arrows from {0, 3} cross
       // all eight columns, so the string has to change with the width of the board.
       level.Board(7, 8)
           .Dynamic()
           .Tiles({flower_violet, tuber_1, almond, seed_sunflower, leaf_lightbrown})
           .Materials({water})
           .Specials({spiderweb, thorns})
           .Lay(SPIDERWEB, {{2, 5}, {4, 5}, {6, 5}})
           .Lay(THORNS, {{2, 1}, {6, 1}})
           .Stream(WATER, {0, 3}, ">>>>>>>>")
           .Collect({{flower_violet, L + 6}, {tuber_1, 2 * L + 7}, {almond, L + 6}});
     }},
    {JobId::arid_160,
     [](Level& level, int L) {
       // The stream turns up at {2, 3}, follows row 4 from column 2 to 5, drops back at {5, 4} and
       // leaves at {7, 3}. The rocks fit the bend, two beneath it and one at each end, so a new
       // path needs new places for them.
       level.Board(7, 8)
           .Dynamic()
           .Tiles({leaf_lightbrown, flower_red_2, seed_sunflower, tuber_1})
           .Materials({rock, water})
           .Lay(ROCK, {{3, 3}, {4, 3}, {1, 4}, {6, 4}})
           .Stream(WATER, {0, 3}, ">>^>>>v>>>")
           .Collect({{leaf_lightbrown, 2 * L + 7}, {flower_red_2, L + 6}, {seed_sunflower, 2 * L + 7}});
     }},
    {JobId::arid_170,
     [](Level& level, int L) {
       // Six arrows make six tiles: along row 3 to column 2, then down to {2, 0}. The mud lines
       // both banks and the rock stands at the outside of the turn. None of them lies on the path,
       // and a changed path has to keep it so.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({leaf_lightbrown, flower_red_2, seed_sunflower, tuber_1})
           .Materials({rock, water})
           .Specials({mud})
           .Stream(WATER, {0, 3}, ">>vvvv")
           .Lay(MUD, {{1, To(0, 2)}, {3, To(0, 2)}, {0, 2}, {To(0, 3), 4}})
           .Lay(ROCK, {{3, 3}})
           .Collect({{leaf_lightbrown, 2 * L + 7}, {flower_red_2, 2 * L + 7}, {seed_sunflower, 2 * L + 7}});
     }},
    {JobId::arid_180,
     [](Level& level, int L) {
       // Two butterflies are put out and two are asked for at every `L`, so the goal cannot rise
       // without more `Bugs`.
       level.Board(8, 8)
           .Tiles({tuber_1, leaf_acacia, olive_black, leaf_lightbrown})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Collect({{butterfly_morpho, 2}, {tuber_1, 2 * L + 7}, {leaf_acacia, L + 6}, {olive_black, L + 6}});
     }},
    {JobId::arid_190,
     [](Level& level, int) {
       level.Board(8, 9)
           .Kind(JobType::fight_tiles)
           .Tiles({branch})
           .ScatterRunes(RuneId::perkup, 5)
           .FightForTiles()
           .Against({NOBODY, n_gazelle_2, n_parakeet_1}, {NOBODY, n_wildebeest_1, n_gazelle_2},
                    {n_zebra_1, n_wildebeest_1, n_gazelle_1});
     }},
    {JobId::arid_200,
     [](Level& level, int L) {
       // Each token is one wide and two high: {1, 1} reaches up to {1, 2}, and {6, 5} to {6, 6}.
       // The mud covers those four tiles, while the thorns lie where nothing is buried.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({leaf_lightbrown, branch, flower_red_2})
           .Specials({thorns, dried_mud})
           .Bury({1, 1}, 1, 2)
           .Bury({6, 5}, 1, 2)
           .LayTwo(DRIED_MUD, {{1, 1}, {1, 2}, {6, 5}, {6, 6}})
           .Lay(THORNS, {{1, 6}, {6, 1}})
           .Collect({{leaf_lightbrown, 2 * L}, {branch, L}})
           .AndTokens(ByLevel(L, 1, 1, 2));
     }},
    // With no variant, the fight is won by knock-out.
    {JobId::arid_210,
     [](Level& level, int) {
       level.Board(8, 9)
           .Kind(JobType::fight_ko)
           .Tiles({branch})
           .Materials({rock})
           .ScatterRunes(RuneId::perkup, 5)
           .Lay(ROCK, {{1, 1}, {1, 7}})
           .Fight()
           .Against({NOBODY, n_pangolin_1, n_parakeet_1}, {NOBODY, n_wildebeest_1, n_rabbit_4},
                    {n_elephant_1, n_gazelle_1, n_gazelle_2});
     }},
    {JobId::arid_220,
     [](Level& level, int L) {
       // Rock banks the pond below, on row 2, and to the right, in column 5. The other two sides
       // stay open.
       level.Board(8, 8)
           .Tiles({leaf_lightbrown, flower_red_2, seed_sunflower, tuber_1})
           .Materials({rock, water})
           .Specials({thorns})
           .Lay(THORNS, {{1, 6}})
           .Pond({{To(3, 4), To(3, 4)}})
           .Lay(ROCK, {{To(3, 5), 2}, {5, 3}, {5, 4}})
           .Collect({{leaf_lightbrown, 2 * L + 7}, {flower_red_2, L + 5}, {seed_sunflower, 2 * L + 7}});
     }},
    {JobId::arid_230,
     [](Level& level, int L) {
       // With `Draw(6)` giving 0 to 5, the stone starts in columns 1 to 6, never in the edge
       // columns that hold the ladders. These end on rows 12 and 13, which leaves the top two rows
       // free of them.
       level.Board(7, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Tiles({leaf_lightbrown, leaf_baobab, seed_sunflower, tuber_1})
           .Materials({thorns, water})
           .Stones(1, {{1 + Draw(6), TOP_ROW}})
           .Ladder(THORNS, 0, 0, 12)
           .Ladder(THORNS, 7, 1, 13)
           .Pond({{To(3, 4), To(2, 3)}})
           .Collect({{stone_bright_2, 1}, {leaf_lightbrown, 3 * L}});
     }},
    {JobId::arid_240,
     [](Level& level, int L) {
       // The tokens lie as in arid_200, but the covers have changed places: thorns over the
       // tokens, mud where there are none. At `L` = 0 both tile goals come to 0, which leaves the
       // tokens.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({leaf_lightbrown, branch, flower_red_2})
           .Materials({dried_mud})
           .Specials({thorns})
           .Bury({1, 1}, 1, 2)
           .Bury({6, 5}, 1, 2)
           .LayTwo(THORNS, {{1, 1}, {1, 2}, {6, 5}, {6, 6}})
           .Lay(DRIED_MUD, {{1, 6}, {6, 1}})
           .Collect({{leaf_lightbrown, 3 * L}, {branch, 3 * L}})
           .AndTokens(ByLevel(L, 1, 1, 2));
     }},
    {JobId::arid_250,
     [](Level& level, int L) {
       // Eleven thorns are laid, two in column 1 and nine in a block, for a goal of 5 to 7. The
       // butterfly goal is `L` itself, so at `L` = 2 both butterflies are needed.
       level.Board(8, 8)
           .Tiles({flower_red_2, seed_brown, leaf_lightbrown, tuber_1})
           .Specials({thorns, butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Lay(THORNS, {{1, 1}, {1, 2}, {To(4, 6), To(4, 6)}})
           .Collect({{thorns, L + 5}, {butterfly_morpho, L}});
     }},
    {JobId::arid_260,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({flower_red_2})
           .Fight(TaskType::FightCollect)
           .And({{flower_red_2, 0}})
           .Against({NOBODY, n_parakeet_1, n_pangolin_1}, {NOBODY, n_gazelle_1, n_rabbit_4},
                    {n_elephant_1, n_zebra_1, n_wildebeest_1});
     }},
    {JobId::arid_270,
     [](Level& level, int L) {
       // Thorns cover 32 tiles, two full columns at each side, and leave columns 2 to 5 clear. The
       // goal runs from 7 to 13.
       level.Board(8, 8)
           .Tiles({leaf_lightbrown, leaf_acacia, almond, tuber_1})
           .Specials({thorns})
           .LayTwo(THORNS, {{To(0, 1), To(0, 7)}, {To(6, 7), To(0, 7)}})
           .Collect({{thorns, 3 * L + 7}});
     }},
    {JobId::arid_280,
     [](Level& level, int L) {
       // Doubling the draw gives column 0, 2 or 4, so the stone never starts above a rock, as
       // these are in columns 1, 3 and 5.
       level.Board(8, 7, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Tiles({leaf_lightbrown, flower_violet, tuber_1})
           .Stones(1, {{2 * Draw(3), TOP_ROW}})
           .Lay(ROCK, {{1, 1}, {3, 1}, {5, 1}})
           .Collect({{stone_bright_2, 1}, {leaf_lightbrown, 3 * L}});
     }},
    {JobId::arid_290,
     [](Level& level, int L) {
       // The leaves grow by 2 with each step of `L` and the others by 1: 7, 8 and 7 become 9, 12
       // and 9.
       level.Board(8, 8)
           .Tiles({almond, leaf_baobab, tuber_1, olive_black})
           .Lay(ROCK, {{0, 0}, {7, 0}})
           .Collect({{almond, L + 7}, {leaf_baobab, 2 * L + 8}, {tuber_1, L + 7}});
     }},
    {JobId::arid_300,
     [](Level& level, int) {
       level.Board(8, 9)
           .Kind(JobType::fight_tiles)
           .Tiles({flower_violet})
           .FightForTiles()
           .Against({NOBODY, n_chameleon_2, n_parakeet_1}, {NOBODY, n_zebra_1, n_chameleon_2},
                    {n_cheetah_1, n_gazelle_1, n_zebra_1});
     }},
    {JobId::arid_310,
     [](Level& level, int L) {
       // Each of the six thorns on the bottom row has a rock right above it. The rounds stay at
       // 14, so only the goal, from 2 to 4, makes the level harder.
       level.Board(8, 8)
           .Rounds(14)
           .Tiles({leaf_lightbrown, olive, tuber_1})
           .Specials({thorns})
           .Lay(THORNS, {{To(1, 6), 0}})
           .Lay(ROCK, {{To(1, 6), 1}})
           .Collect({{thorns, L + 2}});
     }},
    {JobId::arid_320,
     [](Level& level, int L) {
       // The seed goal starts lowest and ends highest: 4 against 5 at `L` = 0, but 10 against 9 at
       // `L` = 2.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({flower_red_2, seed_brown, flower_violet, leaf_lightbrown})
           .Seeds({{2, 4}, {2, 5}, {6, 4}, {6, 5}})
           .Expand(32 + 4 * L)
           .And({{flower_red_2, 2 * L + 5}, {seed_brown, 3 * L + 4}, {flower_violet, 2 * L + 5}});
     }},
    // One token more than is ever needed, so the player can choose where to dig.
    {JobId::arid_330,
     [](Level& level, int L) {
       // Each patch of sand is one column wider than the token under it: the one at {5, 1} takes
       // columns 5 and 6, its sand 4 to 6. The sand therefore does not show the exact spot, while
       // the thorns fit their token exactly.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Rounds(15 - L)
           .Thickens()
           .Tiles({flower_red_2, leaf_lightbrown, mushroom_brown})
           .Materials({sand})
           .Specials({thorns})
           .Bury({0, 0}, 2, 2)
           .Bury({5, 1}, 2, 2)
           .Bury({1, 5}, 2, 2)
           .LayTwo(THORNS, {{To(0, 1), To(0, 1)}})
           .LayTwo(SAND, {{To(1, 3), To(5, 6)}, {To(4, 6), To(1, 2)}})
           .Collect({{flower_red_2, 3 * L}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::arid_340,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({branch})
           .Fight(TaskType::FightCollect)
           .And({{branch, 0}})
           .Against({NOBODY, n_rabbit_4, n_chameleon_2}, {NOBODY, n_wildebeest_1, n_wildebeest_2},
                    {n_cheetah_1, n_gazelle_1, n_gazelle_2});
     }},
    {JobId::arid_350,
     [](Level& level, int L) {
       // With three wasps put out and `L + 1` asked for, `L` = 2 needs them all. The one butterfly
       // is needed at every `L`.
       level.Board(8, 8)
           .Tiles({leaf_lightbrown, almond, leaf_baobab, tuber_1})
           .Specials({butterfly_morpho, wasp})
           .Bugs(butterfly_morpho, 1)
           .Bugs(wasp, 3)
           .Ladder(ROCK, 0, 0, 6)
           .Ladder(ROCK, 7, 1, 7)
           .Collect({{butterfly_morpho, 1}, {wasp, L + 1}, {leaf_lightbrown, 2 * L + 3}, {almond, 2 * L + 3}});
     }},
    {JobId::arid_360,
     [](Level& level, int L) {
       // `Collect` starts without a task, so that the butterfly can come first when it is asked
       // for. It is put out at `L` = 0 too, where no task wants it.
       level.Board(8, 8)
           .Thickens()
           .Tiles({leaf_lightbrown, leaf_baobab, almond, tuber_1})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Ladder(ROCK, 0, 0, 6)
           .Ladder(ROCK, 7, 1, 7)
           .LayTwo(DRIED_MUD, {{To(3, 4), To(2, 5)}})
           .Collect()
           .AndIf(L > 0, {butterfly_morpho, 1})
           .And({{leaf_lightbrown, 2 * L + 4}, {leaf_baobab, L + 3}, {almond, 2 * L + 4}});
     }},
    // Asks for the same at every difficulty.
    {JobId::arid_370,
     [](Level& level, int) {
       // The web is a cross of five tiles around {4, 4}, the centre of the board. The rock columns
       // mirror each other about it: 0 with 8, and 2 with 6.
       level.Board(9, 9)
           .Tiles({flower_red_2, leaf_lightbrown, mushroom_brown, branch, seed_brown})
           .Specials({spiderweb})
           .Lay(SPIDERWEB, {{4, To(3, 5)}, {3, 4}, {5, 4}})
           .Lay(ROCK, {{0, To(3, 5)}, {2, To(3, 5)}, {6, To(3, 5)}, {8, To(3, 5)}})
           .Collect({{flower_red_2, 6}, {mushroom_brown, 3}, {branch, 6}});
     }},
    {JobId::arid_380,
     [](Level& level, int L) {
       // The thorns on row 10 start right above the ladders, which end on rows 8 and 9. That row
       // exists only because the board has double height.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Tiles({leaf_acacia, almond, seed_sunflower, tuber_1})
           .Specials({thorns})
           .Stones(1, {{1 + Draw(6), TOP_ROW}})
           .Ladder(ROCK, 0, 0, 8)
           .Ladder(ROCK, 7, 1, 9)
           .Lay(THORNS, {{0, 10}, {2, 10}, {4, 10}, {6, 10}})
           .Collect({{stone_bright_2, 1}, {leaf_acacia, 3 * L}});
     }},
    {JobId::arid_390,
     [](Level& level, int L) {
       // Seeds and growth goal are those of arid_320, with wasps in place of the tile tasks. Three
       // are put out, just enough for `L` = 2.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({flower_red_2, seed_brown, flower_violet, leaf_lightbrown})
           .Specials({wasp})
           .Bugs(wasp, 3)
           .Seeds({{2, 4}, {2, 5}, {6, 4}, {6, 5}})
           .Expand(32 + 4 * L)
           .And({{wasp, L + 1}});
     }},
    {JobId::arid_400,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({flower_violet})
           .Fight(TaskType::fight_ko)
           .Against({NOBODY, n_turtle_1, n_impala_1}, {NOBODY, n_wildebeest_1, n_impala_1},
                    {n_elephant_1, n_zebra_1, n_wildebeest_1});
     }},
    // On no mission, so it may share its number. The same goes for the next.
    {JobId::arid_410,
     [](Level& level, int) {
       // The other fights name three line-ups; this one has a single pair of opponents and ignores
       // `L`, so nothing here sets the difficulties apart.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Number(33)
           .Tiles({branch})
           .Runes(RuneId::linev, {{2, 3}, {6, 6}, {4, 4}, {4, 2}})
           .Fight(TaskType::FightCollect)
           .And({{branch, 0}})
           .AgainstNovices({NOBODY, n_wildebeest_1, n_wildebeest_2});
     }},
    {JobId::arid_420,
     [](Level& level, int L) {
       // Webs and thorns lie as in arid_150, but there is no stream and the board is one row
       // higher.
       level.Board(8, 8)
           .Number(17)
           .Tiles({leaf_lightbrown, flower_red_2, seed_sunflower, tuber_1})
           .Specials({spiderweb, thorns})
           .Lay(SPIDERWEB, {{2, 5}, {4, 5}, {6, 5}})
           .Lay(THORNS, {{2, 1}, {6, 1}})
           .Collect({{leaf_lightbrown, 2 * L + 7}, {flower_red_2, L + 6}, {seed_sunflower, 2 * L + 7}});
     }},
};

}  // namespace fern::levels
