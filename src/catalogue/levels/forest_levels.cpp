// The first mission. It brings in each kind of content, one at a time.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

// Maps job ids to lambdas that fill in a Level by one chain of calls, run only when that level is
// set up. The board and tiles come first, then obstacles, water, bugs or stones, and the goals
// last. L raises the amounts and fits 0, 1 and 2, while the fights pass three line-ups and ignore
// it. Several numbers depend on each other across calls: a goal for stones, bugs or webs has to
// stay within what the same chain places, and a cover has to reach the spots where something may
// be buried.
const Definitions FOREST_LEVELS = {
    {JobId::Forest_10,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Picture("backgrounds/forest/forest.4")
           .Tiles({apple_red, branch, potato, carrot})
           .Collect({{apple_red, L + 3}, {branch, L + 4}, {potato, L + 3}});
     }},
    {JobId::Forest_20,
     [](Level& level, int L) {
       // Board takes rows first, so this one has 8 rows and 7 columns, and the rock in column 3
       // stands in the middle column.
       level.Board(8, 7)
           .Picture("backgrounds/forest/forest.2")
           .Tiles({plum_red, pear, leaf_green, carrot})
           .Materials({rock_granite})
           .Lay(ROCK_GRANITE, {{3, 4}})
           .Collect({{plum_red, L + 4}, {pear, L + 3}, {leaf_green, L + 4}});
     }},
    {JobId::Forest_30,
     [](Level& level, int L) {
       level.Board(8, 7)
           .Tiles({apple_red, carrot, potato})
           .Materials({rock_granite})
           .Lay(ROCK_GRANITE, {{3, 5}, {1, 2}, {5, 2}})
           .Collect({{apple_red, L + 4}, {carrot, L + 4}, {potato, L + 4}});
     }},
    {JobId::Forest_40,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Picture("backgrounds/forest/forest.3")
           .Tiles({tomato, acorn, pear, branch})
           .Materials({leaves_forest})
           .LayTwo(LEAVES, {{To(2, 5), To(2, 4)}})
           .Collect({{tomato, 2 * L + 5}, {acorn, L + 4}, {pear, L + 4}});
     }},
    {JobId::Forest_50,
     [](Level& level, int L) {
       // The leaves fill the two bottom rows, 14 cells in double layers. To(0, 6) spans the full
       // width only because the board has 7 columns; an eighth would stay bare.
       level.Board(8, 7)
           .Tiles({apple_red, plum, hazelnut})
           .Materials({rock_granite, leaves_forest})
           .Lay(ROCK_GRANITE, {{3, 4}})
           .LayTwo(LEAVES, {{To(0, 6), To(0, 1)}})
           .Collect({{apple_red, L + 3}, {plum, 2 * L + 5}, {hazelnut, L + 3}});
     }},
    {JobId::Forest_60,
     [](Level& level, int L) {
       // Bugs brings in one butterfly and the goal asks for one, so the goal must not be raised
       // alone.
       level.Board(8, 8)
           .Tiles({plum, pear, tomato})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Collect({{butterfly_morpho, 1}, {plum, 2 * L + 3}, {pear, L + 3}, {tomato, L + 3}});
     }},
    {JobId::Forest_70,
     [](Level& level, int L) {
       level.Board(8, 7)
           .Thickens()
           .Tiles({radish_red, plum, potato, carrot})
           .Materials({leaves_forest, rock_granite})
           .Lay(ROCK_GRANITE, {{3, 4}})
           .LayTwo(LEAVES, {{To(0, 6), 0}, {To(2, 4), 1}})
           .Collect({{radish_red, L + 5}, {plum, 2 * L + 4}, {potato, 3 * L + 3}});
     }},
    {JobId::Forest_80,
     [](Level& level, int L) {
       level.Board(8, 7)
           .Dynamic()
           .Tiles({raspberry, acorn, pinecone, leaf_green, flower_red, bamboo})
           .Materials({water})
           .Stream(WATER, {1, 5}, "v>v>v>>>>")
           .Collect({{raspberry, L + 4}, {acorn, L + 4}, {pinecone, L + 4}});
     }},
    {JobId::Forest_90,
     [](Level& level, int L) {
       // One arrow stands for each cell of the stream, beginning with the start cell. Three steps
       // right lead to column 3, where the path drops from row 4 to row 3 and then runs out past
       // column 7.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({mushroom_brown, flower_magenta, leaf_green, carrot, potato, flower_red})
           .Materials({water})
           .Stream(WATER, {0, 4}, ">>>v>>>>>")
           .Collect({{mushroom_brown, L + 5}, {flower_magenta, L + 5}, {leaf_green, L + 5}});
     }},
    {JobId::Forest_100,
     [](Level& level, int L) {
       // The stream climbs over the two rocks in row 3: it rises in column 2, crosses them in row
       // 4 and comes down in column 5. Moving the rocks means redrawing the arrows.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({leaf_green, flower_red, flower_orange, plum, pinecone})
           .Materials({rock, water})
           .Lay(ROCK, {{3, 3}, {4, 3}})
           .Stream(WATER, {0, 3}, ">>^>>>v>>>")
           .Collect({{leaf_green, 2 * L + 5}, {flower_red, L + 4}, {flower_orange, L + 4}});
     }},
    {JobId::Forest_110,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Tiles({raspberry, acorn, mushroom_brown, pinecone, flower_yellow, bamboo})
           .Materials({water})
           .Specials({butterfly_morpho, bee})
           .Bugs(butterfly_morpho, 1)
           .Bugs(bee, 1)
           .Stream(WATER, {0, 3}, ">v>>>>>>>")
           .Stream(WATER, {6, 6}, "<v<vv>>>>")
           .Collect({{raspberry, 2 * L + 5}, {acorn, L + 5}, {mushroom_brown, 2 * L + 5}});
     }},
    {JobId::Forest_120,
     [](Level& level, int L) {
       // The pond is a ring of 12 cells round the 2 by 2 patch in the middle, and the leaves lie
       // on exactly the four cells of that patch. One patch is buried, which fits the single token
       // asked for.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({raspberry, leaf_clover, plum, potato})
           .Materials({leaves_forest, water})
           .Bury({3, 3}, 2, 2)
           .LayTwo(LEAVES, {{To(3, 4), To(3, 4)}})
           .Pond({{To(2, 5), 2}, {2, To(3, 4)}, {5, To(3, 4)}, {To(2, 5), 5}})
           .Collect({{raspberry, L + 4}, {leaf_clover, 2 * L + 5}, {plum, L + 4}})
           .AndTokens(1);
     }},
    // The only tile fight played with the player materials instead of the expand ones.
    {JobId::Forest_130,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({branch})
           .FightForTiles(CellMaterialId::player_1, CellMaterialId::player_2)
           .Against({NOBODY, n_rabbit_1, n_chameleon_1}, {n_fox_1, n_rabbit_1, n_pig_1},
                    {n_fox_1, n_rabbit_1, n_pig_1});
     }},
    {JobId::Forest_140,
     [](Level& level, int L) {
       // The two Collect calls make two tasks, as the kind requires, and the second asks only for
       // the fourth tile.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({plum_red, leaf_pine, apple_golden, flower_magenta})
           .Collect({{plum_red, L + 4}, {leaf_pine, L + 3}, {apple_golden, L + 4}})
           .Collect({{flower_magenta, L + 4}});
     }},
    {JobId::Forest_150,
     [](Level& level, int L) {
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Tiles({tomato, apple_golden, hazelnut, plum})
           .Seeds({{To(2, 4), 4}})
           .Expand(4 * L + 18);
     }},
    {JobId::Forest_160,
     [](Level& level, int L) {
       // The stone starts in column 0, the same column in which both streams begin. They fill rows
       // 5 and 6 from edge to edge, just below the top row where the stone is placed.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Dynamic()
           .Tiles({raspberry, acorn, mushroom_brown, flower_yellow})
           .Materials({water})
           .Stones(1, {{0, TOP_ROW}})
           .Stream(WATER, {0, 6}, ">>>>>>>>")
           .Stream(WATER, {0, 5}, ">>>>>>>>")
           .Collect({{stone_bright_2, 1}, {raspberry, L + 5}, {acorn, 2 * L + 6}, {mushroom_brown, L + 5}});
     }},
    {JobId::Forest_170,
     [](Level& level, int L) {
       // The bottom row is given as columns 1 to 6 because the side columns already hold its
       // corners. Each of the 22 cells is therefore listed once, and no corner gets a second
       // cover.
       level.Board(8, 8)
           .Thickens()
           .Tiles({apple_red, potato, carrot, plum})
           .Materials({leaves_forest})
           .LayTwo(LEAVES, {{0, To(0, 7)}, {7, To(0, 7)}, {To(1, 6), 0}})
           .Collect({{apple_red, 2 * L + 5}, {potato, 2 * L + 5}, {carrot, L + 4}});
     }},
    {JobId::Forest_180,
     [](Level& level, int L) {
       // Each buried piece lands in column 1 or 6, one in row 1 and one in row 6, by separate
       // draws. Leaves go on all four possible spots, so the two empty ones look the same as the
       // two that hold something. ByLevel asks for 1, 1 and 2 tokens, within the two buried.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({apple_green, leaf_pine, flower_orange, plum})
           .Materials({rock_granite, leaves_forest})
           .Specials({butterfly_morpho, butterfly_monarch})
           .Bury({Draw(2) == 1 ? 6 : 1, 1}, 1, 1)
           .Bury({Draw(2) == 1 ? 6 : 1, 6}, 1, 1)
           .Bugs(butterfly_morpho, 1)
           .Bugs(butterfly_monarch, 1)
           .Lay(LEAVES, {{1, 6}, {6, 6}, {1, 1}, {6, 1}})
           .Lay(ROCK_GRANITE, {{2, To(3, 4)}, {5, To(3, 4)}})
           .Collect({{apple_green, L + 4}, {leaf_pine, 2 * L + 5}, {flower_orange, L + 4}})
           .AndTokens(ByLevel(L, 1, 1, 2));
     }},
    {JobId::Forest_190,
     [](Level& level, int L) {
       // The stones start in row 5, 6 or 7 as L grows, which at L = 2 is the top row of the 8. The
       // goal of L + 1 then asks for all three, so a larger step in either formula would overrun
       // the board or the supply.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({tomato, branch, potato})
           .Stones(3, {{ANY_COLUMN, L + 5}, {ANY_COLUMN, L + 5}, {ANY_COLUMN, L + 5}})
           .Collect({{stone_bright_2, L + 1}});
     }},
    {JobId::Forest_200,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({apple_red})
           .Fight(TaskType::FightCollect)
           .And({{apple_red, 0}})
           .Against({NOBODY, n_badger_1, n_squirrel_1}, {NOBODY, n_fox_1, n_pig_2}, {n_lynx_2, n_wildboar_1, n_owl_1});
     }},
    // The bright stones are loot only: no task asks for them.
    {JobId::Forest_210,
     [](Level& level, int L) {
       // The three places are drawn from left to right, as the language guarantees inside braces.
       // Two stones land in the side columns, in rows 0 to 6, and so under the webs that fill
       // those columns; the third lands in row 6, in columns 2 to 5. The web goal is 2, 4 or 6 of
       // 16 cells.
       level.Board(8, 8)
           .Tiles({apple_green, nut, flower_magenta})
           .Materials({spiderweb})
           .Unique(stone_bright_1, 3, {{0, Draw(7)}, {7, Draw(7)}, {2 + Draw(4), 6}})
           .Lay(SPIDERWEB, {{0, To(0, 7)}, {7, To(0, 7)}})
           .Collect({{spiderweb, 2 * L + 2}, {apple_green, 2 * L + 5}, {nut, 2 * L + 5}, {flower_magenta, L + 4}});
     }},
    {JobId::Forest_220,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({plum_red, pear, raspberry, nut})
           .Materials({leaves_forest, mud})
           .LayTwo(LEAVES, {{0, To(0, 7)}, {7, To(0, 7)}})
           .Lay(MUD, {{To(1, 6), 0}})
           .Collect({{plum_red, 2 * L + 5}, {pear, 2 * L + 6}, {raspberry, 2 * L + 5}});
     }},
    {JobId::Forest_230,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({plum_red, leaf_green, hazelnut, nut})
           .Materials({mud})
           .Seeds({{To(3, 4), 4}})
           .Lay(MUD, {{1, 4}, {6, 4}})
           .Expand(4 * L + 18);
     }},
    {JobId::Forest_240,
     [](Level& level, int L) {
       // Lay and LayTwo are both used for thorns: the row just above the leaves gets one layer,
       // the short row in the middle two. Swapping the calls would change how much each row takes
       // to clear.
       level.Board(8, 8)
           .Tiles({apple_golden, leaf_green, acorn, plum})
           .Materials({leaves_forest, mud, thorns})
           .Specials({bee})
           .Bugs(bee, 1)
           .LayTwo(LEAVES, {{To(0, 7), 0}})
           .Lay(THORNS, {{To(0, 7), 1}})
           .LayTwo(THORNS, {{To(2, 5), 4}})
           .Lay(MUD, {{0, 7}, {7, 7}})
           .Collect({{apple_golden, 2 * L + 6}, {leaf_green, L + 5}, {acorn, L + 5}});
     }},
    {JobId::Forest_250,
     [](Level& level, int L) {
       // The two streams start side by side at the top. The second turns right in row 4, one cell
       // above the rock in column 3, row 3, and drops in column 4, so it ends in row 3 while the
       // first ends in row 2.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({apple_red, acorn, branch, mushroom_brown, pinecone, flower_yellow})
           .Materials({water})
           .Lay(ROCK, {{3, 3}})
           .Stream(WATER, {2, 7}, "vvvvv>>>>>>")
           .Stream(WATER, {3, 7}, "vvv>v>>>>")
           .Collect({{apple_red, L + 5}, {acorn, 2 * L + 6}, {branch, L + 5}});
     }},
    {JobId::Forest_260,
     [](Level& level, int L) {
       // Both streams enter at the right and leave through the bottom. The rock in column 4, row 4
       // splits them: the first passes above it and falls down column 3, the second turns down
       // before it in column 5 and falls from row 3 in column 4.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({radish_red, acorn, bamboo, leaf_pine, pinecone, flower_yellow})
           .Materials({rock, water})
           .Lay(ROCK, {{4, 4}})
           .Stream(WATER, {7, 5}, "<<<<vvvvvv")
           .Stream(WATER, {7, 4}, "<<v<vvvv")
           .Collect({{radish_red, 3 * L + 6}, {acorn, L + 5}, {bamboo, 3 * L + 6}});
     }},
    {JobId::Forest_270,
     [](Level& level, int L) {
       // Each piece is drawn in a block 2 columns wide and 3 rows high, rows 4 to 6. The leaves
       // cover exactly those two blocks, so a wider draw needs more leaves too.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({leaf_clover, flower_magenta, nut, potato})
           .Materials({leaves_forest})
           .Bury({1 + Draw(2), 4 + Draw(3)}, 1, 1)
           .Bury({5 + Draw(2), 4 + Draw(3)}, 1, 1)
           .LayTwo(LEAVES, {{To(1, 2), To(4, 6)}, {To(5, 6), To(4, 6)}})
           .Collect({{leaf_clover, L + 3}, {flower_magenta, 2 * L + 4}, {nut, L + 3}})
           .AndTokens(ByLevel(L, 1, 1, 2));
     }},
    {JobId::Forest_280,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({apple_golden})
           .Materials({mud})
           .Lay(MUD, {{2, 2}, {5, 2}, {2, 4}, {5, 4}})
           .FightForTiles()
           .Against({NOBODY, n_fox_1, n_squirrel_1}, {NOBODY, n_fox_1, n_raccoon_1},
                    {n_fox_1, n_raccoon_1, n_squirrel_1});
     }},
    {JobId::Forest_290,
     [](Level& level, int L) {
       // The rocks wall in the two bottom corners, where two of the bright stones lie, and the
       // third stone rests just above the rocks in row 5. AndIf adds a bright stone to the goals
       // only at L = 2; at the other levels the same stones are placed without being asked for.
       // The tile goals follow in And, so they apply at any L.
       level.Board(8, 8)
           .Tiles({radish_red, leaf_clover})
           .Materials({rock})
           .Specials({bee})
           .Unique(stone_bright_1, 3, {{0, 0}, {7, 0}, {3 + Draw(2), 6}})
           .Bugs(bee, 1)
           .Lay(ROCK, {{0, 1}, {1, To(0, 1)}, {To(3, 4), 5}, {6, To(0, 1)}, {7, 1}})
           .Collect({{bee, 1}})
           .AndIf(L == 2, {stone_bright_1, 1})
           .And({{radish_red, 2 * L + 4}, {leaf_clover, 2 * L + 4}});
     }},
    {JobId::Forest_300,
     [](Level& level, int L) {
       // Mud is the first task, and its goal of 4 to 6 stays well inside the 12 cells laid: 2 in
       // row 1, 8 in rows 2 and 3, and 2 in row 4.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({mushroom_red, bamboo, tuber_2})
           .Specials({mud})
           .Lay(MUD, {{To(3, 4), 1}, {To(2, 5), To(2, 3)}, {To(3, 4), 4}})
           .Collect({{mud, L + 4}})
           .Collect({{mushroom_red, L + 3}, {bamboo, L + 2}, {tuber_2, L + 3}});
     }},
    // One kind of tile is enough: mana stones fill up the pool.
    {JobId::Forest_310,
     [](Level& level, int L) {
       // Draw(100) > 49 splits evenly, 50 results against 50, between columns 4 and 3. The stone
       // starts in row 10, 12 or 14, so from L = 1 on it begins above the pond in row 11. Rounds
       // fall from 18 to 16 over the same levels. Rows this high exist only because Board is given
       // a third argument of 2.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Tiles({flower_yellow})
           .Materials({mud, water})
           .Specials({butterfly_morpho})
           .Stones(1, {{Draw(100) > 49 ? 4 : 3, 2 * L + 10}})
           .Bugs(butterfly_morpho, 1)
           .Lay(MUD, {{1, 10}, {6, 10}})
           .Pond({{To(1, 6), 11}})
           .Collect({{stone_bright_2, 1}, {butterfly_morpho, 1}, {flower_yellow, 3 * L}});
     }},
    {JobId::Forest_320,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({apple_red, leaf_clover, leaf_pine, acorn})
           .Materials({mud})
           .Specials({bee})
           .Bugs(bee, 1)
           .LayTwo(MUD, {{To(2, 5), To(2, 5)}})
           .Collect({{bee, 1}, {apple_red, 2 * L + 4}, {leaf_clover, L + 3}});
     }},
    {JobId::Forest_330,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({leaf_green})
           .Fight(TaskType::FightCollect)
           .And({{leaf_green, 0}})
           .Against({NOBODY, n_chameleon_1, n_squirrel_1}, {n_lynx_1, n_chameleon_1, n_squirrel_1},
                    {n_bear_3, n_chameleon_1, n_squirrel_1});
     }},
    {JobId::Forest_340,
     [](Level& level, int L) {
       // And adds the bees to the target set by Expand, so it has to come after it. The goal of L
       // + 1 reaches 3 at L = 2, which is all the bees brought in. Seeds and webs take opposite
       // corners of the same square.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({plum_red, leaf_green, hazelnut, nut})
           .Materials({spiderweb})
           .Specials({bee})
           .Bugs(bee, 3)
           .Seeds({{2, 2}, {5, 5}})
           .Lay(SPIDERWEB, {{2, 5}, {5, 2}})
           .Expand(2 * L + 22)
           .And({{bee, L + 1}});
     }},
    {JobId::Forest_350,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::ThreeTasks)
           .Tiles({apple_red, flower_orange, tuber_2, leaf_clover})
           .Specials({mud})
           .Lay(MUD, {{To(3, 4), 2}, {To(2, 5), To(3, 4)}, {To(3, 4), 5}})
           .Collect({{mud, L + 4}})
           .Collect({{flower_orange, L + 3}, {tuber_2, L + 2}})
           .Collect({{leaf_clover, L + 3}});
     }},
    {JobId::Forest_360,
     [](Level& level, int L) {
       // The patch is 3 by 3 and starts in column 2 or 3 and row 2 or 3, so it ends in column and
       // row 5 at most, within the 4 by 4 leaves. Whatever is drawn, it includes the four middle
       // cells, and those are the ones with double leaves.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({plum_red, leaf_pine, nut, flower_yellow})
           .Materials({leaves_forest})
           .Bury({2 + Draw(2), 2 + Draw(2)}, 3, 3)
           .Lay(LEAVES, {{To(2, 5), 2}, {2, To(3, 4)}, {5, To(3, 4)}, {To(2, 5), 5}})
           .LayTwo(LEAVES, {{To(3, 4), To(3, 4)}})
           .Collect({{plum_red, L + 3}, {leaf_pine, 2 * L + 4}, {nut, L + 3}})
           .AndTokens(1);
     }},
    {JobId::Forest_370,
     [](Level& level, int L) {
       // Columns 2 to 5 hold three barriers stacked in rows 4, 3 and 2: webs, double thorns, then
       // rock. The wasp goal matches the one wasp brought in.
       level.Board(8, 8)
           .Tiles({flower_orange, leaf_clover, tuber_2, plum_red})
           .Materials({rock, spiderweb, thorns})
           .Specials({wasp, thorns, spiderweb})
           .Bugs(wasp, 1)
           .Lay(SPIDERWEB, {{To(2, 5), 4}})
           .LayTwo(THORNS, {{To(2, 5), 3}})
           .Lay(ROCK, {{To(2, 5), 2}})
           .Collect({{wasp, 1}, {flower_orange, 2 * L + 4}, {leaf_clover, L + 3}, {tuber_2, L + 2}});
     }},
    {JobId::Forest_380,
     [](Level& level, int L) {
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Tiles({raspberry, leaf_green, hazelnut, apple_golden})
           .Materials({leaves_forest})
           .Seeds({{To(2, 4), 5}})
           .Lay(LEAVES, {{To(0, 6), To(0, 1)}})
           .Expand(4 * L + 16);
     }},
    {JobId::Forest_390,
     [](Level& level, int L) {
       // Here the bright stones are asked for, 1 to 3 of the three placed. Two lie in the top
       // corners, and the third is drawn into row 0, in columns 2 to 5, right under the row of
       // rocks that spans the same columns.
       level.Board(8, 8)
           .Tiles({plum_red, acorn, tuber_2, leaf_clover})
           .Materials({rock})
           .Specials({bee})
           .Unique(stone_bright_1, 3, {{0, 7}, {7, 7}, {2 + Draw(4), 0}})
           .Bugs(bee, 1)
           .Lay(ROCK, {{To(2, 5), 1}})
           .Collect({{bee, 1}, {stone_bright_1, L + 1}, {plum_red, 3 * L}});
     }},
    {JobId::Forest_400,
     [](Level& level, int) {
       // The knockout mode is set in both Kind and Fight, and the two enum values have to agree.
       // The leaf goal has the fixed amount 0, as L plays no part here.
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({leaf_green})
           .Fight(TaskType::fight_ko)
           .And({{leaf_green, 0}})
           .Against({n_fox_1, n_squirrel_1, n_chameleon_1}, {n_lynx_1, n_chameleon_1, n_squirrel_1},
                    {n_bear_3, n_chameleon_1, n_squirrel_1});
     }},
    // On no mission, so it may share its number. The lone current lies under a rock.
    {JobId::Forest_420,
     [](Level& level, int L) {
       // The first two streams bend round the rocks, one down to row 2 and one up to row 6, and
       // both straighten out in column 6. The third is short and starts in column 5, row 4, in the
       // gap between two rocks. The current under the rock in column 2, row 4 points up at row 5,
       // where the second stream passes.
       level.Board(8, 8)
           .Number(37)
           .Dynamic()
           .Tiles({mushroom_brown, acorn, raspberry, pinecone, plum})
           .Lay(ROCK, {{2, 4}, {3, To(3, 5)}, {4, 3}, {4, 5}, {5, 3}, {5, 5}})
           .Stream(WATER, {0, 3}, ">>v>>>>^>>")
           .Stream(WATER, {0, 5}, ">>^>>>>v>>")
           .Stream(WATER, {5, 4}, ">>>")
           .Current(WATER, {2, 4}, "^")
           .Collect({{mushroom_brown, 3 * L + 10}, {acorn, L + 6}, {raspberry, 2 * L + 9}});
     }},
};

}  // namespace fern::levels
