// Goo, webs and poisonous mushrooms.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

// Turns each swamp job id into a finished board by running the function beside it in the table. A
// function chains Level calls that all write to the same job: first the board, then what falls and
// what lies on the cells, then the tasks. Later calls lean on earlier ones, since And, AndIf,
// AndTokens and Against extend the last task started. The quotas and a few layouts take the
// difficulty L or a Draw made at build time. In the fights the easy and medium line-ups leave the
// centre empty, and hard fills it.
const Definitions SWAMP_LEVELS = {
    {JobId::Swamp_10,
     [](Level& level, int L) {
       // The web quota is a fixed 2, the number of webs laid, so scaling it with L would mean
       // laying more. The two tile quotas go 2, 5, 8.
       level.Board(8, 7)
           .Dynamic()
           .Thickens()
           .Tiles({mushroom_purple, apple_green, leaf_blue, flower_yellow})
           .Materials({goo})
           .Specials({spiderweb})
           .Lay(GOO, {{1, 5}, {5, 5}})
           .Lay(SPIDERWEB, {{1, 2}, {5, 2}})
           .Collect({{spiderweb, 2}, {mushroom_purple, 3 * L + 2}, {apple_green, 3 * L + 2}});
     }},
    {JobId::Swamp_20,
     [](Level& level, int L) {
       // Goo and webs are mirrored about the middle of the eight columns: 1 pairs with 6 and 2
       // with 5. The three quotas are equal, 4, 6 or 8.
       level.Board(8, 8)
           .Picture("backgrounds/swamp/swamp.2")
           .Tiles({branch, apple_green, leaf_waterlily, radish_red, mushroom_blue})
           .Materials({goo})
           .Specials({spiderweb})
           .Lay(GOO, {{1, To(5, 6)}, {6, To(5, 6)}})
           .Lay(SPIDERWEB, {{2, To(1, 2)}, {5, To(1, 2)}})
           .Collect({{branch, 2 * L + 4}, {apple_green, 2 * L + 4}, {leaf_waterlily, 2 * L + 4}});
     }},
    {JobId::Swamp_30,
     [](Level& level, int L) {
       // The quotas start apart and meet at hard: branch and leaf go 6, 7, 8 while the waterlily
       // goes 4, 6, 8. The webs flank a 2 by 2 pond in the centre.
       level.Board(8, 8)
           .Picture("backgrounds/swamp/swamp.3")
           .Tiles({branch, waterlily, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({water})
           .Specials({spiderweb})
           .Lay(SPIDERWEB, {{1, To(2, 5)}, {6, To(2, 5)}})
           .Pond({{To(3, 4), To(3, 4)}})
           .Collect({{branch, L + 6}, {waterlily, 2 * L + 4}, {leaf_waterlily, L + 6}});
     }},
    {JobId::Swamp_40,
     [](Level& level, int L) {
       // The token's corner is in column 2 or 3, so it covers columns 2 to 3 or 3 to 4, inside the
       // leaves either way. Easy has tile quotas of 0 and is left with the token. 3 * L / 2
       // multiplies first and then drops the remainder: 0, 1, 3.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Picture("backgrounds/swamp/swamp.4")
           .Tiles({leaf_waterlily, waterlily, mushroom_red, tuber_3})
           .Materials({leaves_swamp})
           .Bury({2 + Draw(2), 1}, 2, 2)
           .Lay(LEAVES, {{To(2, 5), To(1, 2)}})
           .Collect({{leaf_waterlily, 3 * L}, {waterlily, 3 * L}, {mushroom_red, 3 * L / 2}})
           .AndTokens(1);
     }},
    {JobId::Swamp_50,
     [](Level& level, int L) {
       // The four pond cells lie on the rising diagonal, while goo is at the upper left and webs
       // at the lower right. No cell is named twice, so the order of these calls doesn't matter.
       level.Board(8, 8)
           .Tiles({carrot, leaf_blue, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo, water})
           .Specials({spiderweb})
           .Lay(GOO, {{To(1, 3), To(5, 6)}})
           .Lay(SPIDERWEB, {{To(4, 6), To(1, 2)}})
           .Pond({{1, 1}, {2, 2}, {5, 5}, {6, 6}})
           .Collect({{carrot, 2 * L + 6}, {leaf_blue, L + 5}, {leaf_waterlily, 2 * L + 5}});
     }},
    {JobId::Swamp_60,
     [](Level& level, int) {
       // Fight starts the task, so And and Against must follow it. The flower gets a count of 0 at
       // each difficulty, which sets this apart from a Collect quota that grows with L; the other
       // fight_collect levels in this table do the same.
       level.Board(8, 9)
           .Kind(JobType::fight_collect)
           .Tiles({flower_red, leaf_blue, leaf_waterlily, mushroom_red, mushroom_blue})
           .Specials({spiderweb})
           .Fight(TaskType::FightCollect)
           .And({{flower_red, 0}})
           .Against({NOBODY, n_mouse_3, n_pigeon_2}, {NOBODY, n_opossum_1, n_squirrel_2},
                    {n_owlgreat_3, n_mouse_3, n_pigeon_2});
     }},
    {JobId::Swamp_70,
     [](Level& level, int L) {
       // The webs form a rounded block of 12 cells: two in row 2, four each in rows 3 and 4, two
       // in row 5. The first task takes 3 to 5 of them, the second is about tiles.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({branch, potato_dark, leaf_waterlily, radish_red, mushroom_purple})
           .Specials({spiderweb})
           .Lay(SPIDERWEB, {{To(3, 4), 2}, {To(3, 4), 5}, {To(2, 5), To(3, 4)}})
           .Collect({{spiderweb, L + 3}})
           .Collect({{branch, L + 3}, {potato_dark, L + 2}, {leaf_waterlily, L + 3}});
     }},
    // Dynamic, though nothing on it moves or spreads.
    {JobId::Swamp_80,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo})
           .Lay(GOO, {{1, 5}, {1, 6}, {2, 6}, {3, 3}, {4, 4}, {5, 1}, {6, 1}, {6, 2}})
           .Collect({{lily_violet, 3 * L + 6}, {leaf_waterlily, 2 * L + 4}, {mushroom_red, 2 * L + 4}});
     }},
    {JobId::Swamp_90,
     [](Level& level, int L) {
       // The pond strips close a ring of 12 cells around the four goo cells, together the square
       // from 2 to 5. Moving the goo means moving all four strips.
       level.Board(8, 8)
           .Tiles({mushroom_purple, leaf_waterlily, mushroom_red, waterlily})
           .Materials({goo, water})
           .Lay(GOO, {{To(3, 4), To(3, 4)}})
           .Pond({{2, To(3, 4)}, {5, To(3, 4)}, {To(2, 5), 2}, {To(2, 5), 5}})
           .Collect({{mushroom_purple, 2 * L + 5}, {leaf_waterlily, L + 4}, {mushroom_red, L + 4}});
     }},
    {JobId::Swamp_100,
     [](Level& level, int L) {
       // Goo, water and rock are stacked without overlap: goo in rows 1 and 2, water in row 3, and
       // two rocks in row 5 above the ends of the water.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({leaf_clover, leaf_waterlily, mushroom_red, waterlily})
           .Materials({goo, water})
           .Lay(GOO, {{To(2, 5), To(1, 2)}})
           .Lay(ROCK_SWAMP, {{2, 5}, {5, 5}})
           .Pond({{To(2, 5), 3}})
           .Collect({{leaf_clover, 2 * L + 6}, {leaf_waterlily, L + 3}, {mushroom_red, L + 5}});
     }},
    {JobId::Swamp_110,
     [](Level& level, int) {
       // Board takes rows before columns, so this is 7 high and 8 wide. The webs in columns 1 and
       // 6 stop at rows 1 and 5 and leave the bottom and top rows open.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({branch, mushroom_purple, leaf_waterlily, mushroom_red})
           .Specials({spiderweb})
           .Lay(SPIDERWEB, {{1, To(1, 5)}, {6, To(1, 5)}})
           .Fight(TaskType::FightCollect)
           .And({{branch, 0}})
           .Against({NOBODY, n_beaver_1, n_parakeet_3}, {NOBODY, n_opossum_1, n_beaver_1},
                    {n_owlgreat_3, n_mouse_3, n_pigeon_2});
     }},
    {JobId::Swamp_120,
     [](Level& level, int L) {
       // Four webs are laid and the quota is 2 * L, so hard needs each of them. In row 1 the goo
       // takes columns 3 and 4 so that webs fit on both sides of it.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo})
           .Specials({spiderweb})
           .Lay(GOO, {{To(1, 2), 5}, {To(5, 6), 5}, {To(2, 5), 2}, {To(3, 4), 1}})
           .Lay(SPIDERWEB, {{2, 4}, {5, 4}, {2, 1}, {5, 1}})
           .Collect(
               {{lily_violet, 3 * L + 6}, {leaf_waterlily, 2 * L + 5}, {mushroom_red, 3 * L + 6}, {spiderweb, 2 * L}});
     }},
    {JobId::Swamp_130,
     [](Level& level, int L) {
       // 1 + Draw(6) gives columns 1 to 6, which keeps the stone out of the edge columns. The
       // butterfly is on the board at each difficulty, but AndIf asks for it from medium on. At
       // easy the other quotas are 0, so the stone is the whole task; at hard they are 6, 3 and 5,
       // with halves dropped.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Rounds(14)
           .Tiles({tuber_3, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo, rock_swamp})
           .Specials({butterfly_monarch})
           .Stones(1, {{1 + Draw(6), TOP_ROW}})
           .Bugs(butterfly_monarch, 1)
           .Lay(ROCK_SWAMP, {{1, 1}, {6, 1}})
           .Lay(GOO, {{To(3, 4), 3}, {To(2, 5), 4}})
           .Collect({{stone_bright_2, 1}})
           .AndIf(L > 0, {butterfly_monarch, 1})
           .And({{tuber_3, 3 * L}, {leaf_waterlily, 3 * L / 2}, {mushroom_red, 5 * L / 2}});
     }},
    {JobId::Swamp_140,
     [](Level& level, int L) {
       // The leaves ring the four goo cells and complete the square from 2 to 5. The 3 by 3 token
       // has its corner in column 2 or 3 and row 2 or 3, so it is covered wherever it lands:
       // corner {3, 2} reaches column 5 and row 4, still inside.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Thickens()
           .Tiles({pear, leaf_waterlily, mushroom_red, mushroom_blue, acorn})
           .Materials({goo, leaves_swamp})
           .Bury({2 + Draw(2), 2 + Draw(2)}, 3, 3)
           .LayTwo(GOO, {{To(3, 4), To(3, 4)}})
           .Lay(LEAVES, {{To(2, 5), 2}, {To(2, 5), 5}, {2, To(3, 4)}, {5, To(3, 4)}})
           .Collect({{pear, 2 * L}, {leaf_waterlily, 2 * L}})
           .AndTokens(1);
     }},
    {JobId::Swamp_150,
     [](Level& level, int L) {
       // The goo comes from one spring in the middle column, with no goo laid beforehand. Without
       // Dynamic that spring would not act, and Thickens lets what spreads reach a second layer.
       level.Board(8, 7)
           .Dynamic()
           .Thickens()
           .Tiles({leaf_clover, mushroom_red, acorn, mushroom_blue})
           .Materials({goo, rock_jungle})
           .Lay(ROCK_JUNGLE, {{1, 5}, {5, 5}})
           .Spring(GOO, {{3, 3}})
           .Collect({{leaf_clover, 2 * L + 5}, {mushroom_red, L + 4}, {acorn, 2 * L + 5}});
     }},
    {JobId::Swamp_160,
     [](Level& level, int L) {
       // Growth starts from four single cells, each one step in from a corner. The target is 20,
       // 23 or 26 of the 64 cells, and there is no spring, stream or frost, hence no Dynamic.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({bamboo, mushroom_red, leaf_ivy, mushroom_blue, waterlily})
           .Seeds({{1, 1}, {6, 1}, {1, 6}, {6, 6}})
           .Expand(3 * L + 20);
     }},
    {JobId::Swamp_170,
     [](Level& level, int L) {
       // Leaves fill the bottom row, so the two sinks are set in row 1, just above it, mirrored
       // about the middle column 3.
       level.Board(8, 7)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, mushroom_red, acorn, mushroom_blue})
           .Materials({goo, rock_jungle, leaves_swamp})
           .Lay(LEAVES, {{To(0, 6), 0}})
           .Lay(ROCK_JUNGLE, {{1, 5}, {5, 5}})
           .Sink(GOO, {{2, 1}, {4, 1}})
           .Collect({{lily_violet, 3 * L + 6}, {mushroom_red, 2 * L + 5}, {acorn, 3 * L + 6}});
     }},
    {JobId::Swamp_180,
     [](Level& level, int L) {
       // The course goes down in steps: from {1, 5} to {1, 4}, {2, 4}, {2, 3}, {3, 3} and {3, 2},
       // right along row 2 to column 6, then down to {6, 1}. Its last arrow points at {6, 0}, the
       // sink. One arrow changed near the start shifts all the later cells, and the end would miss
       // the sink.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({mushroom_purple, leaf_ivy, potato_dark, mushroom_blue})
           .Materials({goo, water})
           .Stream(WATER, {1, 5}, "v>v>v>>>vv")
           .Sink(GOO, {{6, 0}})
           .Collect({{mushroom_purple, 3 * L + 6}, {leaf_ivy, 2 * L + 5}, {potato_dark, 3 * L + 6}});
     }},
    {JobId::Swamp_190,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({pear, leaf_waterlily, leaf_ivy, potato_dark, mushroom_red, mushroom_blue})
           .Specials({mushroom_poison})
           .Mushrooms({{2, 2}, {5, 2}, {2, 5}, {5, 5}})
           .Collect({{pear, 2 * L + 4}, {leaf_waterlily, L + 3}, {leaf_ivy, L + 3}});
     }},
    {JobId::Swamp_200,
     [](Level& level, int L) {
       // With no start cell given, the stone can begin in an edge column too, directly over
       // neither rock nor goo. No rounds are set. At easy the tile quotas are 0 and the stone
       // alone remains.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo, rock_swamp})
           .Stones(1)
           .Lay(ROCK_SWAMP, {{1, 1}, {6, 1}})
           .Lay(GOO, {{To(3, 4), 3}, {To(2, 5), 4}})
           .Collect(
               {{stone_bright_2, 1}, {lily_violet, 3 * L}, {leaf_waterlily, 3 * L / 2}, {mushroom_red, 5 * L / 2}});
     }},
    {JobId::Swamp_210,
     [](Level& level, int) {
       // FightForTiles is called without arguments, so the two sides use the header's default
       // materials. A single kind is named in Tiles, as in the other fight_tiles level of this
       // table.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({branch})
           .FightForTiles()
           .Against({NOBODY, n_beaver_1, n_bat_1}, {NOBODY, n_opossum_1, n_beaver_1},
                    {n_bear_2, n_mouse_3, n_rabbit_3});
     }},
    {JobId::Swamp_220,
     [](Level& level, int L) {
       // Collect is empty on purpose of order: it starts the task that AndIf and AndTokens extend,
       // and LastTask needs one to exist. Easy asks for one token, medium for both, and hard adds
       // five lilies. Each goo area is one row taller than its token, below the lower one and
       // above the upper one.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue, branch})
           .Materials({goo})
           .Bury({4, 4}, 2, 2)
           .Bury({2, 2}, 2, 2)
           .Lay(GOO, {{To(2, 3), To(1, 3)}, {To(4, 5), To(4, 6)}})
           .Collect()
           .AndIf(L == 2, {lily_violet, 5})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Swamp_230,
     [](Level& level, int L) {
       // The goo is a leaning shape of 15 cells in rows 1 to 5, two layers each. No area overlaps
       // another, so their order is free.
       level.Board(8, 8)
           .Thickens()
           .Tiles({potato_dark, mushroom_red, leaf_ivy, mushroom_blue})
           .Materials({goo})
           .LayTwo(GOO, {{To(3, 4), 5}, {To(2, 5), 4}, {To(1, 5), 3}, {To(4, 5), To(1, 2)}})
           .Collect({{potato_dark, 3 * L + 5}, {mushroom_red, 2 * L + 4}, {leaf_ivy, 2 * L + 4}});
     }},
    {JobId::Swamp_240,
     [](Level& level, int L) {
       // Two screens of 8 rows put row 13 on the upper one. 2 * Draw(3) gives column 0, 2 or 4,
       // and each of these has goo further down: at row 9 in column 0 and at row 7 in the others.
       // If the draw changes, check that the new columns still have some.
       level.Board(8, 7, 2)
           .Kind(JobType::GetDown)
           .Rounds(14)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo})
           .Stones(1, {{2 * Draw(3), 13}})
           .Lay(GOO, {{0, 9}, {2, 7}, {4, 7}, {6, 9}, {1, 4}, {3, 2}, {5, 4}})
           .Collect({{stone_bright_2, 1}, {lily_violet, 3 * L}});
     }},
    {JobId::Swamp_250,
     [](Level& level, int L) {
       // The springs lie on the rising diagonal and the rocks on the falling one, so half a turn
       // maps the board onto itself.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, mushroom_red, flower_orange, mushroom_purple})
           .Materials({goo, rock_granite})
           .Lay(ROCK_GRANITE, {{1, 6}, {6, 1}})
           .Spring(GOO, {{2, 2}, {5, 5}})
           .Collect({{lily_violet, 2 * L + 5}, {mushroom_red, L + 4}, {flower_orange, L + 4}});
     }},
    {JobId::Swamp_260,
     [](Level& level, int) {
       // Spring and sink face each other in row 2, mirrored across the board. Fight has to stand
       // before And and Against, while the cells could be laid at another point in the chain.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Dynamic()
           .Thickens()
           .Tiles({pear, mushroom_red, potato_dark, mushroom_blue})
           .Materials({goo})
           .Sink(GOO, {{2, 2}})
           .Spring(GOO, {{5, 2}})
           .Fight(TaskType::FightCollect)
           .And({{pear, 0}})
           .Against({NOBODY, n_beaver_1, n_turtle_2}, {NOBODY, n_cat_2, n_owl_2}, {n_bear_2, n_owl_2, n_rabbit_3});
     }},
    {JobId::Swamp_270,
     [](Level& level, int L) {
       // Rock closes the spring at {2, 5} on the left, on the right and above, so among its direct
       // neighbours {2, 4} below is the one left free. Removing a rock opens a second way out.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, mushroom_red, flower_orange, mushroom_blue})
           .Specials({goo, mushroom_poison})
           .Lay(ROCK, {{To(1, 3), 6}, {1, 5}, {3, 5}})
           .Spring(GOO, {{2, 5}})
           .Mushrooms({{4, 1}, {6, 3}})
           .Collect({{lily_violet, 3 * L + 5}, {mushroom_red, 2 * L + 4}, {flower_orange, 3 * L + 5}});
     }},
    {JobId::Swamp_280,
     [](Level& level, int L) {
       // The mushrooms make a tray: all of row 5, with raised ends at {0, 6} and {7, 6}. The stone
       // starts in row 7 in one of columns 1 to 6, so it is always above the tray and never over a
       // raised end.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({mushroom_red, hazelnut, mushroom_blue})
           .Specials({mushroom_poison})
           .Stones(1, {{1 + Draw(6), 7}})
           .Mushrooms({{To(0, 7), 5}, {0, 6}, {7, 6}})
           .Collect({{stone_bright_2, 1}, {mushroom_red, 2 * L}, {hazelnut, 3 * L}, {mushroom_blue, 2 * L}});
     }},
    {JobId::Swamp_290,
     [](Level& level, int L) {
       // 2 + Draw(4) gives columns 2 to 5, the same ones that hold the webs in row 5 and the
       // mushrooms in row 2. Whatever the draw, both lie below the stone; widening the draw calls
       // for wider strips.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({lily_violet, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({spiderweb})
           .Specials({mushroom_poison, spider_1})
           .Stones(1, {{2 + Draw(4), TOP_ROW}})
           .Bugs(spider_1, 1)
           .Lay(SPIDERWEB, {{To(2, 5), 5}})
           .Mushrooms({{To(2, 5), 2}})
           .Collect({{stone_bright_2, 1}, {lily_violet, 3 * L}});
     }},
    {JobId::Swamp_300,
     [](Level& level, int L) {
       // The bottom three rows are goo from edge to edge, 21 cells with two layers each. None of
       // it is in the quotas, which ask for tiles.
       level.Board(8, 7)
           .Thickens()
           .Tiles({lily_violet, mushroom_red, leaf_ivy, mushroom_purple})
           .Specials({goo})
           .LayTwo(GOO, {{To(0, 6), To(0, 2)}})
           .Collect({{lily_violet, 3 * L + 5}, {mushroom_red, 2 * L + 4}, {leaf_ivy, 2 * L + 4}});
     }},
    {JobId::Swamp_310,
     [](Level& level, int) {
       // The rocks may be laid before or after FightForTiles, because cells belong to the board
       // and not to the task. Against does need the task to exist.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({waterlily})
           .Lay(ROCK, {{1, 1}, {6, 1}})
           .FightForTiles()
           .Against({NOBODY, n_beaver_1, n_turtle_2}, {NOBODY, n_buffalo_1, n_owl_2},
                    {n_owlgreat_3, n_raccoon_2, n_rabbit_3});
     }},
    {JobId::Swamp_320,
     [](Level& level, int L) {
       // Two goo bars of five cells each hang from the top in column 4 and stand on the bottom in
       // column 3. They lie side by side in rows 3 and 4.
       level.Board(8, 8)
           .Thickens()
           .Tiles({lily_violet, mushroom_red, leaf_ivy, mushroom_blue})
           .Materials({goo})
           .LayTwo(GOO, {{3, To(0, 4)}, {4, To(3, 7)}})
           .Collect({{lily_violet, 3 * L + 5}, {mushroom_red, 2 * L + 4}, {leaf_ivy, 2 * L + 4}});
     }},
    {JobId::Swamp_330,
     [](Level& level, int L) {
       // One token stands upright in column 4 or 5, rows 2 to 3; the other lies flat over columns
       // 2 and 3, in row 3 or 4. Their columns never meet, so no pair of draws makes them overlap,
       // and goo covers all positions. For example, the flat token in row 4 lies under one layer
       // at {2, 4} and two at {3, 4}. The single and double areas share no cell, so neither call
       // undoes the other.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Thickens()
           .Tiles({acorn, leaf_waterlily, mushroom_red, mushroom_blue})
           .Materials({goo})
           .Bury({4 + Draw(2), 2}, 1, 2)
           .Bury({2, 3 + Draw(2)}, 2, 1)
           .Lay(GOO, {{2, To(4, 5)}, {3, 5}, {To(4, 5), 2}, {5, 3}})
           .LayTwo(GOO, {{To(2, 4), 3}, {To(3, 5), 4}})
           .Collect()
           .AndIf(L == 2, {acorn, 5})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Swamp_340,
     [](Level& level, int L) {
       // The full row of thorns lies directly above the full row of goo. Goo, thorns, mushrooms
       // and wasp are obstacles without a quota of their own.
       level.Board(8, 8)
           .Thickens()
           .Tiles({lily_violet, mushroom_red, leaf_ivy, mushroom_purple})
           .Specials({goo, thorns, mushroom_poison, wasp})
           .Bugs(wasp, 1)
           .Mushrooms({{1, 6}, {6, 6}})
           .LayTwo(GOO, {{To(0, 7), 0}})
           .Lay(THORNS, {{To(0, 7), 1}})
           .Collect({{lily_violet, 3 * L + 5}, {mushroom_red, 2 * L + 4}, {leaf_ivy, 2 * L + 4}});
     }},
    // Webs are listed, but none lie here.
    {JobId::Swamp_350,
     [](Level& level, int L) {
       // The four seeds sit in the middle of the bottom row, so growth can't go below them. The
       // target runs from 20 to 26 cells.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({lily_violet, mushroom_red, leaf_ivy, mushroom_blue, waterlily})
           .Specials({spiderweb})
           .Seeds({{To(2, 5), 0}})
           .Expand(3 * L + 20);
     }},
    {JobId::Swamp_360,
     [](Level& level, int) {
       // The thorns form a 4 by 2 block, centred across the eight columns. The lily's count of 0
       // is passed through And, after Fight has started the task.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({lily_violet, mushroom_red, potato_dark, mushroom_blue})
           .Specials({thorns})
           .Lay(THORNS, {{To(2, 5), To(2, 3)}})
           .Fight(TaskType::FightCollect)
           .And({{lily_violet, 0}})
           .Against({NOBODY, n_cat_2, n_turtle_2}, {NOBODY, n_buffalo_1, n_owl_2},
                    {n_cobra_1, n_raccoon_2, n_rabbit_3});
     }},
    // No webs at the start: the spiders spin them.
    {JobId::Swamp_370,
     [](Level& level, int L) {
       // The third task needs 2 to 4 webs, so it depends on the spiders placed by Bugs; without
       // them there would be nothing to meet it. The three Collect calls match the ThreeTasks
       // kind.
       level.Board(8, 8)
           .Kind(JobType::ThreeTasks)
           .Tiles({leaf_waterlily, waterlily, potato_dark, mushroom_red})
           .Materials({spiderweb})
           .Specials({spider_1, spiderweb})
           .Bugs(spider_1, 3)
           .Collect({{leaf_waterlily, L + 4}, {waterlily, L + 3}})
           .Collect({{potato_dark, L + 4}, {mushroom_red, L + 3}})
           .Collect({{spiderweb, L + 2}});
     }},
    {JobId::Swamp_380,
     [](Level& level, int L) {
       // Rows count through both screens, so the webs in row 10 are on the upper one, while the
       // pond and rocks are on the lower. The rounds stay at 18 for each difficulty; what grows is
       // the tile quotas, from 0 to 6, 3 and 5.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(18)
           .Tiles({leaf_waterlily, waterlily, mushroom_red, mushroom_purple})
           .Specials({spiderweb})
           .Stones(1)
           .Lay(SPIDERWEB, {{2, 10}, {5, 10}})
           .Lay(ROCK, {{1, 1}, {6, 1}})
           .Pond({{To(3, 4), To(3, 4)}})
           .Collect({{stone_bright_2, 1}, {leaf_waterlily, 3 * L}, {waterlily, 3 * L / 2}, {mushroom_red, 5 * L / 2}});
     }},
    {JobId::Swamp_390,
     [](Level& level, int L) {
       // A spring in each corner sends goo in from four sides, and Dynamic is what makes them act.
       // The corner cells are tied to the 8 by 8 size and must move if the board changes.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({lily_violet, mushroom_red, bamboo, mushroom_blue})
           .Specials({goo})
           .Spring(GOO, {{0, 0}, {7, 0}, {0, 7}, {7, 7}})
           .Collect({{lily_violet, 3 * L + 6}, {mushroom_red, 2 * L + 5}, {bamboo, 3 * L + 6}});
     }},
    {JobId::Swamp_400,
     [](Level& level, int) {
       // The knockout variant is named twice, in Kind for the job and in Fight for the task, so
       // change both together. No And follows, as this fight has no tile to collect.
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({mushroom_red})
           .Fight(TaskType::fight_ko)
           .Against({NOBODY, n_cat_2, n_turtle_2}, {NOBODY, n_buffalo_1, n_owl_2},
                    {n_hippo_1, n_raccoon_2, n_wildboar_3});
     }},
};

}  // namespace fern::levels
