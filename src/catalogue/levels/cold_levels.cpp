// Ice, snow and the water under them.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

// Maps job ids to lambdas that describe one level each through a single chain of calls on Level.
// No lambda runs while the table is built, so a Draw inside one is made afresh whenever that level
// is set up. Board takes rows before columns, while cells are written column first, with row 0 at
// the bottom. L scales the goals and fits the values 0, 1 and 2; the fights leave it unnamed and
// pass three line-ups instead. Water and the cover over it are separate calls, so many levels
// write the same cells twice and both lists must change together.
const Definitions COLD_LEVELS = {
    {JobId::Cold_10,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({raspberry, branch, leaf_blue, acorn, leaf_holly})
           .Specials({ice})
           .Lay(ICE, {{To(3, 4), To(3, 5)}})
           .Collect({{branch, L + 4}, {leaf_blue, L + 3}, {acorn, L + 2}});
     }},
    {JobId::Cold_20,
     [](Level& level, int L) {
       // The ice forms a diamond of 8 cells: 2 in row 3, 4 in row 4 and 2 in row 5. A bare number
       // in a cell pair fixes that column or row, while To spans a range with both ends included.
       level.Board(8, 8)
           .Tiles({berries_red, leaf_pine, acorn, blueberry, flower_purple})
           .Specials({ice})
           .Lay(ICE, {{To(3, 4), 3}, {To(2, 5), 4}, {To(3, 4), 5}})
           .Collect({{leaf_pine, L + 4}, {acorn, L + 4}, {blueberry, L + 4}});
     }},
    {JobId::Cold_30,
     [](Level& level, int L) {
       // Ice is itself a goal here, so the laid area has to cover it. Columns 2 to 5 by rows 2 to
       // 4 make 12 cells, against goals of 6, 7 and 8 for L = 0, 1 and 2.
       level.Board(8, 8)
           .Tiles({raspberry, flower_purple, acorn, leaf_holly})
           .Specials({ice})
           .Lay(ICE, {{To(2, 5), To(2, 4)}})
           .Collect({{ice, L + 6}, {raspberry, 3 * L}, {flower_purple, 2 * L}});
     }},
    {JobId::Cold_40,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({berries_red, leaf_pine, leaf_blue, nut, blueberry})
           .Specials({ice})
           .Lay(ICE, {{To(1, 2), To(5, 6)}, {To(5, 6), To(1, 2)}})
           .Collect({{berries_red, L + 4}, {leaf_pine, L + 4}, {leaf_blue, L + 4}});
     }},
    {JobId::Cold_50,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({berries_red, blueberry, leaf_blue, hazelnut, leaf_holly})
           .Specials({ice})
           .Lay(ICE, {{To(1, 6), 4}})
           .Collect({{blueberry, L + 4}, {leaf_blue, 2 * L + 4}, {hazelnut, L + 4}});
     }},
    {JobId::Cold_60,
     [](Level& level, int L) {
       // Lay and Pond get the same 8 cells, which puts water under all of the ice. The ice goal of
       // L + 5 reaches 7 at L = 2, so a smaller patch would soon leave too little ice for it.
       level.Board(8, 8)
           .Tiles({blueberry, flower_red, acorn, leaf_holly})
           .Materials({water})
           .Specials({ice})
           .Lay(ICE, {{To(2, 5), To(1, 2)}})
           .Pond({{To(2, 5), To(1, 2)}})
           .Collect({{ice, L + 5}, {blueberry, 3 * L}, {flower_red, 2 * L}});
     }},
    {JobId::Cold_70,
     [](Level& level, int) {
       // The level number goes unused because Against receives all three line-ups in one call.
       // NOBODY keeps a place in a line-up empty, so each list still has three entries.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({leaf_pine})
           .FightForTiles()
           .Against({NOBODY, n_rabbit_snow_1, n_cat_snow}, {NOBODY, n_snake_1, n_wildboar_2},
                    {n_owlgreat_snow_1, n_rabbit_snow_1, n_cat_snow});
     }},
    {JobId::Cold_80,
     [](Level& level, int L) {
       // With 8 rows and 7 columns, the stones start in columns 1, 3 and 5, evenly spread about
       // the middle column 3. The goal of L + 1 asks for 1, 2 or 3 stones, so it never exceeds the
       // three placed here.
       level.Board(8, 7)
           .Kind(JobType::GetDown)
           .Picture("backgrounds/snowy/snowy.2")
           .Tiles({berries_red, hazelnut, nut, blueberry})
           .Stones(3, {{1, TOP_ROW}, {3, TOP_ROW}, {5, TOP_ROW}})
           .ScatterRunes(RuneId::linecross, 2)
           .Collect({{stone_bright_2, L + 1}});
     }},
    {JobId::Cold_90,
     [](Level& level, int L) {
       // An Expand level has no Collect call; its target is the number given to Expand. That gives
       // 21, 25 and 29 for L = 0, 1 and 2, starting from four seeds in row 4.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Picture("backgrounds/snowy/snowy.2")
           .Tiles({berries_red, branch, acorn, leaf_holly})
           .Seeds({{To(2, 5), 4}})
           .Expand(4 * L + 21);
     }},
    {JobId::Cold_100,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Picture("backgrounds/snowy/snowy.2")
           .Tiles({berries_red, leaf_pine, hazelnut, blueberry})
           .Specials({ice})
           .Lay(ICE, {{To(2, 5), To(2, 4)}})
           .Pond({{To(2, 5), To(2, 4)}})
           .Collect({{berries_red, L + 1, WATER}, {leaf_pine, L + 1, WATER}, {hazelnut, L + 3}});
     }},
    {JobId::Cold_110,
     [](Level& level, int L) {
       // Each 2 by 2 Bury patch starts at its lower left cell and must lie wholly under snow. The
       // first fills columns 1 to 2 and rows 5 to 6, inside the snow on columns 1 to 4; the second
       // fills columns 5 to 6 and rows 1 to 2, inside columns 3 to 6. ByLevel asks for 1, 2 and 2
       // tokens, no more than the two buried.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Picture("backgrounds/snowy/snowy.2")
           .Thickens()
           .Tiles({berries_red, branch, acorn, leaf_holly})
           .Bury({1, 5}, 2, 2)
           .Bury({5, 1}, 2, 2)
           .Lay(SNOW, {{To(1, 4), To(5, 6)}, {To(3, 6), To(1, 2)}})
           .Collect({{berries_red, 2 * L + 2}, {branch, 2 * L + 1}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Cold_120,
     [](Level& level, int) {
       // The mode is named twice, once as a JobType and once as a TaskType. These are separate
       // enums, so the compiler accepts a mismatched pair and both must be changed by hand.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({leaf_holly})
           .Materials({goo})
           .Lay(GOO, {{To(3, 4), To(2, 3)}})
           .Fight(TaskType::FightCollect)
           .And({{leaf_holly, 0}})
           .Against({NOBODY, n_rabbit_snow_1, n_cat_snow}, {NOBODY, n_lizard_2, n_wildboar_2},
                    {n_bear_1, n_rabbit_snow_1, n_cat_snow});
     }},
    {JobId::Cold_130,
     [](Level& level, int L) {
       // Each Collect call opens a task of its own, so the two calls have to match
       // JobType::TwoTasks. Merging them into one list would leave a single task under a two-task
       // kind.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({berry_red, pinecone, leaf_holly, blueberry})
           .Materials({mud})
           .Lay(MUD, {{0, 0}, {7, 0}, {0, 7}, {7, 7}, {To(3, 4), To(3, 4)}})
           .Collect({{berry_red, 2 * L + 4}, {pinecone, L + 4}})
           .Collect({{leaf_holly, 2 * L + 4}, {blueberry, L + 3}});
     }},
    {JobId::Cold_140,
     [](Level& level, int L) {
       // The third Board argument makes room for rows beyond 7, which the stone and the upper ice
       // need. The stone starts in row 12, 13 or 14 as L grows while the rounds drop from 16 to
       // 14, so a harder level has a longer way down and less time. Its column is 3 or 4, and no
       // ice lies in either.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(16 - L)
           .Tiles({berries_red, hazelnut, leaf_holly})
           .Materials({ice, water})
           .Stones(1, {{3 + Draw(2), 12 + L}})
           .Lay(ICE, {{2, 9}, {5, 9}, {To(0, 1), 3}, {To(6, 7), 3}})
           .Pond({{2, 9}, {5, 9}, {To(0, 1), 3}, {To(6, 7), 3}})
           .Collect({{stone_bright_2, 1}, {berries_red, 2 * L + 4}, {hazelnut, 3 * L}});
     }},
    {JobId::Cold_150,
     [](Level& level, int L) {
       // A stream is a start cell and one arrow for each cell it passes, the start included. From
       // column 1, row 5 the path steps down to row 2 and runs right; its tenth arrow sits in
       // column 7 and points off the board. Adding or dropping an arrow would move the end of the
       // stream.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({berries_red, branch, acorn, leaf_holly})
           .Materials({water})
           .Stream(WATER, {1, 5}, "v>v>v>>>>>")
           .Collect({{berries_red, 2 * L + 5}, {branch, L + 4, WATER}, {acorn, 2 * L + 5}});
     }},
    {JobId::Cold_160,
     [](Level& level, int L) {
       // The two streams must not share a cell. The first drops from row 3 to row 2 in column 1,
       // and the second comes down to row 3 only in column 4, so they end one above the other at
       // the right edge.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({berries_red, branch, nut, leaf_holly})
           .Materials({water})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Stream(WATER, {0, 3}, ">v>>>>>>>")
           .Stream(WATER, {6, 6}, "<v<vv>>>>")
           .Collect({{berries_red, 3 * L + 6, WATER}, {branch, L + 5, WATER}, {nut, 3 * L + 6, WATER}});
     }},
    {JobId::Cold_170,
     [](Level& level, int L) {
       // Both streams go round the pond in columns 2 to 5: one dips to row 2, the other climbs to
       // row 5, and they return to rows 3 and 4 in column 6. The ice covers 8 cells and the goal
       // is 8 at L = 2, so there is no cell to spare.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({berries_red, branch, pinecone, leaf_holly})
           .Materials({ice, water})
           .Lay(ICE, {{To(2, 5), To(3, 4)}})
           .Pond({{To(2, 5), To(3, 4)}})
           .Stream(WATER, {0, 3}, ">v>>>>>^>>")
           .Stream(WATER, {0, 4}, ">^>>>>>v>>")
           .Collect({{ice, L + 6}, {berries_red, 2 * L + 3}, {branch, 2 * L + 2}});
     }},
    {JobId::Cold_180,
     [](Level& level, int L) {
       // Draw(2) shifts each patch by 0 or 1 column, and the snow is wide enough for both results.
       // The lower patch ends in column 6 or 7, the upper one in column 2 or 3. The second stream
       // turns down in column 2 and leaves through the bottom, clear of the snow that begins in
       // column 4.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, branch, acorn, leaf_holly})
           .Materials({snow, water})
           .Bury({5 + Draw(2), 0}, 2, 2)
           .Bury({1 + Draw(2), 5}, 2, 2)
           .Lay(SNOW, {{To(1, 4), To(5, 6)}, {To(4, 7), To(0, 1)}})
           .Stream(WATER, {0, 3}, ">>>>>>>>")
           .Stream(WATER, {0, 2}, ">>vvv")
           .Collect({{berries_red, 3 * L}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Cold_190,
     [](Level& level, int L) {
       // The stream ends at the sink instead of the board's edge. Its eighth arrow is in column 4,
       // row 2 and points at column 5, row 2, where the sink lies. The pond wraps round that cell
       // above, below and to the right, so moving the sink means moving the ring and the stream
       // too.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, branch, blueberry, leaf_holly})
           .Materials({water, snow, ice})
           .LayTwo(SNOW_ICE, {{To(4, 6), 1}, {6, 2}, {6, 3}, {To(4, 5), 3}})
           .Pond({{To(4, 6), 1}, {6, 2}, {6, 3}, {To(4, 5), 3}})
           .Stream(WATER, {0, 5}, ">>vvv>>>")
           .Sink(WATER, {{5, 2}})
           .Collect({{berries_red, L + 3, WATER}, {branch, L + 2, WATER}, {blueberry, L + 3, WATER}});
     }},
    {JobId::Cold_200,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({acorn})
           .FightForTiles()
           .Against({NOBODY, n_rabbit_snow_1, n_cat_snow}, {NOBODY, n_lizard_2, n_fox_2},
                    {n_bear_1, n_rabbit_snow_1, n_fox_2});
     }},
    {JobId::Cold_210,
     [](Level& level, int L) {
       // The stone falls from one of columns 1 to 6, because the ladders of granite take the edge
       // columns 0 and 7. Widening the draw would let it start above a ladder.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({plum_red, hazelnut, leaf_pine})
           .Stones(1, {{1 + Draw(6), TOP_ROW}})
           .Ladder(ROCK_GRANITE, 0, 0, 6)
           .Ladder(ROCK_GRANITE, 7, 1, 7)
           .Collect({{stone_bright_2, 1}, {plum_red, L + 4}, {hazelnut, 3 * L}});
     }},
    {JobId::Cold_220,
     [](Level& level, int L) {
       // The two covered ponds sit in opposite corners, 4 cells each, and the four seeds lie
       // between them without touching a pond cell. The target is 20, 23 or 26.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({berries_red, leaf_pine, hazelnut, leaf_holly})
           .Materials({ice})
           .Seeds({{4, 2}, {4, 3}, {3, 4}, {3, 5}})
           .LayTwo(SNOW_ICE, {{To(1, 2), To(1, 2)}, {To(5, 6), To(5, 6)}})
           .Pond({{To(1, 2), To(1, 2)}, {To(5, 6), To(5, 6)}})
           .Expand(3 * L + 20);
     }},
    {JobId::Cold_230,
     [](Level& level, int L) {
       // The butterfly goal is L itself, so it is 0, 1 or 2 and stays within the two that Bugs
       // brings in. Raising the goal means raising that count as well. With 7 columns, the spring
       // in column 3 lies midway between the rocks in columns 1 and 5.
       level.Board(8, 7)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, leaf_blue, hazelnut, leaf_holly})
           .Materials({goo})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Lay(ROCK_GRANITE, {{1, 5}, {5, 5}})
           .Spring(GOO, {{3, 2}})
           .Collect({{berries_red, 2 * L + 5}, {leaf_blue, L + 4}, {hazelnut, 2 * L + 5}, {butterfly_morpho, L}});
     }},
    {JobId::Cold_240,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({branch})
           .Fight(TaskType::FightCollect)
           .And({{branch, 0}})
           .Against({NOBODY, n_rabbit_snow_1, n_cat_snow}, {NOBODY, n_lizard_2, n_fox_2},
                    {n_owlgreat_snow_1, n_rabbit_snow_1, n_fox_2});
     }},
    {JobId::Cold_250,
     [](Level& level, int L) {
       // The ice in row 9 leaves columns 3 and 4 open, and those are the two columns the stone can
       // start in. Rounds fall from 18 to 16 while the start rises from row 12 to row 14.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Dynamic()
           .Tiles({leaf_blue, raspberry, leaf_holly})
           .Materials({ice, water})
           .Stones(1, {{3 + Draw(2), 12 + L}})
           .Lay(ICE, {{To(1, 2), 9}, {To(5, 6), 9}})
           .Pond({{To(1, 2), 9}, {To(5, 6), 9}})
           .Collect({{stone_bright_2, 1}, {leaf_blue, 3 * L}});
     }},
    {JobId::Cold_260,
     [](Level& level, int L) {
       // One bright stone is placed and one is asked for, so the two numbers belong together.
       level.Board(8, 8)
           .Tiles({pinecone, leaf_blue, plum_red})
           .Materials({snow})
           .Unique(stone_bright_1, 1)
           .Lay(SNOW, {{To(2, 5), 3}, {To(2, 5), 5}})
           .Collect({{stone_bright_1, 1}, {pinecone, 3 * L + 3}, {leaf_blue, 2 * L + 5}});
     }},
    {JobId::Cold_270,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({berry_red})
           .Materials({goo})
           .Lay(GOO, {{To(2, 5), 3}})
           .Fight(TaskType::FightCollect)
           .And({{berry_red, 0}})
           .Against({NOBODY, n_rabbit_snow_1, n_cat_snow}, {NOBODY, n_lynx_3, n_fox_2},
                    {n_redpanda_4, n_rabbit_snow_1, n_fox_2});
     }},
    {JobId::Cold_280,
     [](Level& level, int L) {
       // Six arrows carry the stream from column 1 to column 6 in row 3, and the last points at
       // the sink in column 7. A seventh arrow would run the stream into the sink's own cell.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({berry_red, branch, pinecone, leaf_blue})
           .Materials({ice, water})
           .LayTwo(SNOW_ICE, {{To(0, 1), 2}, {0, 3}, {0, 4}, {1, 4}})
           .Stream(WATER, {1, 3}, ">>>>>>")
           .Sink(WATER, {{7, 3}})
           .Collect({{berry_red, L + 2, WATER}, {branch, L + 2, WATER}, {pinecone, 2 * L + 7}});
     }},
    {JobId::Cold_290,
     [](Level& level, int L) {
       // An up arrow raises the row number: the stream starts in row 0, climbs column 3 to row 3,
       // then turns right along the top of the pond. Making the pond one row taller would put it
       // under the stream.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, blueberry, nut, leaf_holly})
           .Materials({ice})
           .LayTwo(SNOW_ICE, {{To(4, 7), To(0, 2)}})
           .Pond({{To(4, 7), To(0, 2)}})
           .Stream(WATER, {3, 0}, "^^^>>>>>")
           .Collect({{berries_red, L + 5}, {blueberry, L + 2, WATER}, {nut, 3 * L + 7}});
     }},
    {JobId::Cold_300,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({raspberry, branch, acorn, leaf_holly})
           .Materials({ice, water})
           .LayTwo(SNOW_ICE, {{To(0, 7), To(0, 2)}})
           .Pond({{To(0, 7), To(0, 2)}})
           .Stream(WATER, {0, 3}, ">>>>>>>>")
           .Collect({{raspberry, L + 2, WATER}, {branch, L + 3, WATER}, {acorn, L + 2, WATER}});
     }},
    {JobId::Cold_310,
     [](Level& level, int L) {
       // Draw(7) gives a left column of 0 to 6, so a patch 2 wide ends in column 7 at most. The
       // patch lies in row 1, and the pond is kept to row 0 although the cover spans both rows.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, acorn, leaf_holly})
           .Materials({ice})
           .Bury({Draw(7), 1}, 2, 1)
           .LayTwo(SNOW_ICE, {{To(0, 7), To(0, 1)}})
           .Pond({{To(0, 7), 0}})
           .Stream(WATER, {0, 2}, ">>>>>>>>")
           .Collect({{berries_red, L + 1, WATER}, {acorn, 3 * L, WATER}})
           .AndTokens(1);
     }},
    // Three tasks, but shown as a plain level.
    {JobId::Cold_320,
     [](Level& level, int L) {
       // The stream follows the step in the cover. It runs along row 3 above columns 0 to 3, where
       // the cover is three rows high, then drops in column 4 to row 2, above the lower part.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({raspberry, branch, leaf_blue, leaf_holly})
           .Materials({ice, water})
           .LayTwo(SNOW_ICE, {{To(0, 7), To(0, 1)}, {To(0, 3), 2}})
           .Pond({{To(0, 7), To(0, 1)}, {To(0, 3), 2}})
           .Stream(WATER, {0, 3}, ">>>>v>>>>")
           .Collect({{raspberry, L + 1, WATER}})
           .Collect({{branch, L + 2, WATER}})
           .Collect({{leaf_blue, L + 1, WATER}});
     }},
    {JobId::Cold_330,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({berry_red, branch, pinecone, leaf_holly})
           .Materials({ice, water})
           .Lay(SNOW, {{2, 5}, {5, 5}, {1, 6}, {6, 6}})
           .LayTwo(SNOW_ICE, {{To(0, 7), To(0, 1)}})
           .Pond({{To(0, 7), To(0, 1)}})
           .Stream(WATER, {0, 2}, ">>>>>>>>")
           .Collect({{berry_red, L + 2, WATER}, {branch, L + 3, WATER}, {pinecone, L + 2, WATER}});
     }},
    {JobId::Cold_340,
     [](Level& level, int L) {
       // Each Pond call repeats the cells of the cover laid just before it. The stream passes over
       // the lower block in row 2 and falls down column 4, the first column beside it.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({berries_red, branch, leaf_blue, leaf_holly})
           .Materials({ice, water})
           .Lay(ICE, {{To(5, 6), To(5, 6)}})
           .Pond({{To(5, 6), To(5, 6)}})
           .LayTwo(SNOW_ICE, {{To(0, 3), To(0, 1)}})
           .Pond({{To(0, 3), To(0, 1)}})
           .Stream(WATER, {0, 2}, ">>>>vvv")
           .Collect({{berries_red, L + 2, WATER}, {branch, L + 3, WATER}, {leaf_blue, L + 2, WATER}});
     }},
    {JobId::Cold_350,
     [](Level& level, int L) {
       // The single ice on the four corners and the double cover on the other 8 cells add up to
       // the 12 cells of the pond. The lists do not overlap, so each pond cell is covered by just
       // one of them.
       level.Board(8, 8)
           .Tiles({berries_red, acorn, leaf_holly})
           .Specials({ice, water})
           .Pond({{To(2, 5), To(2, 4)}})
           .Lay(ICE, {{2, 2}, {5, 2}, {2, 4}, {5, 4}})
           .LayTwo(SNOW_ICE, {{To(3, 4), 2}, {To(2, 5), 3}, {To(3, 4), 4}})
           .Collect({{berries_red, L + 1, WATER}, {acorn, L + 1, WATER}, {leaf_holly, L + 1, WATER}});
     }},
    {JobId::Cold_360,
     [](Level& level, int L) {
       // The seeds stand in columns 1 and 6, on either side of the two covered ponds in columns 3
       // and 4. The target rises by 3 a level: 18, 21, 24.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({berries_red, branch, pinecone, leaf_holly})
           .Materials({ice, water})
           .Seeds({{1, 3}, {1, 4}, {6, 3}, {6, 4}})
           .LayTwo(SNOW_ICE, {{To(3, 4), To(1, 2)}, {To(3, 4), To(5, 6)}})
           .Pond({{To(3, 4), To(1, 2)}, {To(3, 4), To(5, 6)}})
           .Expand(3 * L + 18);
     }},
    {JobId::Cold_370,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({leaf_blue})
           .FightForTiles()
           .Against({NOBODY, n_mouse_4, n_cat_snow}, {NOBODY, n_lynx_3, n_fox_2},
                    {n_redpanda_4, n_rabbit_snow_1, n_fox_2});
     }},
    {JobId::Cold_380,
     [](Level& level, int L) {
       // Columns 0 and 7 belong to the ladders, so the stone is drawn from columns 1 to 6 and the
       // ice in row 8 spans just those six. Wherever it starts, from row 12 up to row 14, that ice
       // lies below it. Rounds shrink from 20 to 18 meanwhile.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(20 - L)
           .Dynamic()
           .Tiles({berries_red, acorn, leaf_holly})
           .Materials({ice, water})
           .Stones(1, {{1 + Draw(6), 12 + L}})
           .Ladder(ROCK, 0, 0, 14)
           .Ladder(ROCK, 7, 0, 14)
           .Lay(ICE, {{To(1, 6), 8}})
           .Pond({{To(1, 6), 8}})
           .Stream(WATER, {0, 5}, ">>>>>>>>")
           .Collect({{stone_bright_2, 1}, {berries_red, 3 * L}});
     }},
    {JobId::Cold_390,
     [](Level& level, int L) {
       // Three Collect calls match JobType::ThreeTasks. Only the later two carry WATER, and the 4
       // by 4 pond is the only water laid here, so removing it would affect those tasks but not
       // the first.
       level.Board(8, 8)
           .Kind(JobType::ThreeTasks)
           .Dynamic()
           .Thickens()
           .Tiles({berry_red, leaf_blue, acorn, leaf_holly})
           .Materials({ice, water})
           .LayTwo(SNOW_ICE, {{To(2, 5), To(2, 5)}})
           .Pond({{To(2, 5), To(2, 5)}})
           .Collect({{berry_red, L + 4}, {leaf_blue, L + 4}})
           .Collect({{acorn, L + 2, WATER}})
           .Collect({{leaf_holly, L + 1, WATER}});
     }},
    {JobId::Cold_400,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({leaf_blue})
           .Fight(TaskType::fight_ko)
           .And({{leaf_blue, 0}})
           .Against({NOBODY, n_fox_2, n_cat_snow}, {NOBODY, n_fox_2, n_lynx_3}, {n_bison_1, n_fox_2, n_cat_snow});
     }},
};

}  // namespace fern::levels
