// Frost that keeps coming, and drifting ice. No mission leads here yet.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

namespace {

// Builds playable boards from a table: POLE_LEVELS pairs each job id with a function, and running
// that function fills in one job through a chain of Level calls. Each call returns the same Level,
// so the chain shares one job and one plane. Quotas are mostly linear in the difficulty L, while
// the fights hand over a line-up for each difficulty instead. The order of calls matters in two
// places: calls such as AndTokens and Against go to the last task started, and a cell laid later
// replaces an earlier one. Layouts used under several ids are named functions; the others are
// lambdas inside the table.
void FrozenReef(Level& level, int L) {
  // Two Collect calls make two separate tasks, which is what the TwoTasks kind announces, so
  // change the kind when adding or removing one. At L = 2 the first asks for 5, 6 and 5 tiles and
  // the second for 6 shells. The violet starfish falls but has no quota.
  level.Board(8, 8)
      .Kind(JobType::TwoTasks)
      .Dynamic()
      .Thickens()
      .Frost(PlaneEffectId::freeze)
      .Tiles({coral_red, starfish_cyan, coral_yellow, shell_blue, starfish_violet2})
      .Materials({ice})
      .Collect({{coral_red, L + 3}, {starfish_cyan, L + 4}, {coral_yellow, L + 3}})
      .Collect({{shell_blue, L + 4}});
}

void FreezingTide(Level& level, int L) {
  // Both streams have eight arrows for eight columns. The last arrow, in column 7, points past the
  // right edge, so tiles leave there while the source in column 0 refills the row. A board of
  // another width needs courses of another length. Several ids share this function, so an edit
  // here changes each of those levels.
  level.Board(8, 8)
      .Dynamic()
      .Thickens()
      .Frost(PlaneEffectId::freezex2)
      .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
      .Materials({ice, water})
      .Stream(WATER, {0, 0}, ">>>>>>>>")
      .Stream(WATER, {0, 1}, ">>>>>>>>")
      .Collect(
          {{snowflake, 2 * L + 7}, {coral_blue, 2 * L + 6}, {starfish_violet2, 2 * L + 7}, {shell_marfil, 2 * L + 5}});
}

void SnowWall(Level& level, int L) {
  // The wall fills column 5 from row 1 up to row 7 and leaves {5, 0} open, because the ice stream
  // runs through the whole of row 0. Starting the wall at row 0 would put both materials on one
  // cell, and the later call would decide the result.
  level.Board(8, 8)
      .Dynamic()
      .Thickens()
      .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
      .Materials({snow, ice})
      .LayTwo(SNOW_ICE, {{5, To(1, 7)}})
      .Stream(ICE, {0, 0}, ">>>>>>>>")
      .Collect({{snowflake, L + 4}, {coral_blue, 2 * L + 5}, {starfish_violet2, L + 4}, {shell_marfil, 2 * L + 5}});
}

}  // namespace

// The header's extern declaration gives this const vector external linkage; without the include
// the name would be local to this file. The entries are plain function pointers, so a lambda here
// can't capture anything and must get what it needs from `level` and `L`. The vector is filled
// during static initialization, whose order across source files isn't fixed, so no other file's
// static initializer should read it.
const Definitions POLE_LEVELS = {
    {JobId::Pole_10,
     [](Level& level, int L) {
       // Three streams fill rows 0 to 2 and run side by side to the right. Quotas go from 7, 6, 7
       // and 5 at L = 0 to 11, 10, 11 and 9 at L = 2. The red coral falls without being asked for.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({water})
           .Stream(WATER, {0, 0}, ">>>>>>>>")
           .Stream(WATER, {0, 1}, ">>>>>>>>")
           .Stream(WATER, {0, 2}, ">>>>>>>>")
           .Collect({{snowflake, 2 * L + 7},
                     {coral_blue, 2 * L + 6},
                     {starfish_violet2, 2 * L + 7},
                     {shell_marfil, 2 * L + 5}});
     }},
    {JobId::Pole_20,
     [](Level& level, int L) {
       // The block is four columns by two rows, so 8 ice cells lie just above the three streams.
       // The ice quota rises from 4 to 6 and stays below that stock; keep it so when shrinking the
       // block, as no frost is set here to add more.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil})
           .Materials({ice, water})
           .Lay(ICE, {{To(2, 5), To(3, 4)}})
           .Stream(WATER, {0, 0}, ">>>>>>>>")
           .Stream(WATER, {0, 1}, ">>>>>>>>")
           .Stream(WATER, {0, 2}, ">>>>>>>>")
           .Collect({{snowflake, 2 * L + 6},
                     {coral_blue, 3 * L + 5},
                     {starfish_violet2, 2 * L + 6},
                     {shell_marfil, 3 * L + 5},
                     {ice, L + 4}});
     }},
    // A closed ring: the same tiles go round and round.
    {JobId::Pole_30,
     [](Level& level, int L) {
       // The course has 28 arrows, seven for each side, which is exactly the number of border
       // cells on an 8 by 8 board. From {0, 7} it passes {7, 7}, {7, 0} and {0, 0}, and the last
       // arrow leads back to the start. Leaving out one arrow would open the ring. Current is used
       // because a Stream would refill at its source.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil})
           .Materials({water})
           .Current(WATER, {0, 7}, ">>>>>>>vvvvvvv<<<<<<<^^^^^^^")
           .Collect({{snowflake, 2 * L + 7},
                     {coral_blue, 2 * L + 5},
                     {starfish_violet2, 2 * L + 7},
                     {shell_marfil, 2 * L + 5}})
           .NeedsCreatureFrom(RegionId::pole);
     }},
    {JobId::Pole_40,
     [](Level& level, int L) {
       // Lay and Pond name the same two edge columns, 16 cells in all, so move them together. The
       // hard ice quota is 2 * 2 + 3 = 7. Nothing here springs, streams or freezes, so the chain
       // has no Dynamic.
       level.Board(8, 8)
           .Tiles({snowflake, shell_marfil, starfish_violet2, coral_magenta})
           .Materials({ice, water})
           .Lay(ICE, {{0, To(0, 7)}, {7, To(0, 7)}})
           .Pond({{0, To(0, 7)}, {7, To(0, 7)}})
           .Collect(
               {{ice, 2 * L + 3}, {snowflake, 3 * L + 6}, {shell_marfil, 2 * L + 4}, {starfish_violet2, 3 * L + 5}});
     }},
    // The token is a forest one.
    {JobId::Pole_50,
     [](Level& level, int L) {
       // Draw(2) gives 0 or 1, so the corner is in column 2 or 3 and in row 2 or 3. With corner
       // {3, 2} the 3 by 3 token covers columns 3 to 5 and rows 2 to 4. Each of the four positions
       // stays inside the snow square from 2 to 5; a larger draw would let the token stick out.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Thickens()
           .Tiles({snowflake, shell_marfil, starfish_violet2, coral_magenta})
           .Materials({snow, ice})
           .Bury({2 + Draw(2), 2 + Draw(2)}, 3, 3, RegionId::forest)
           .LayTwo(SNOW_ICE, {{To(2, 5), To(2, 5)}})
           .Collect({{snowflake, 2 * L + 4}, {shell_marfil, 2 * L + 3}, {starfish_violet2, 2 * L + 4}})
           .AndTokens(1);
     }},
    {JobId::Pole_60,
     [](Level& level, int L) {
       // Ladder lays every other row, so the even columns get rows 0 and 2 and the odd ones rows 1
       // and 3. Together they make a chequered band of 18 ice cells, against a quota of 2 to 4.
       level.Board(9, 9)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil})
           .Materials({ice})
           .Ladder(ICE, 0, 0, 2)
           .Ladder(ICE, 1, 1, 3)
           .Ladder(ICE, 2, 0, 2)
           .Ladder(ICE, 3, 1, 3)
           .Ladder(ICE, 4, 0, 2)
           .Ladder(ICE, 5, 1, 3)
           .Ladder(ICE, 6, 0, 2)
           .Ladder(ICE, 7, 1, 3)
           .Ladder(ICE, 8, 0, 2)
           .Collect({{ice, L + 2}, {snowflake, 3 * L + 6}, {coral_blue, 3 * L + 5}, {starfish_violet2, 3 * L + 6}});
     }},
    {JobId::Pole_70, FrozenReef},
    {JobId::Pole_80,
     [](Level& level, int) {
       // The difficulty has no name here because Against takes one line-up for each. A line-up
       // reads centre, left, right, so NOBODY in front leaves the easy centre empty and puts two
       // seals at the sides. FightForTiles has to come first, since Against adds to the task it
       // starts.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({snowflake})
           .FightForTiles()
           .Against({NOBODY, n_seal_1, n_seal_2}, {n_lemming_2, n_penguin_1, n_penguin_2},
                    {n_walrus_1, n_seal_1, n_seal_2});
     }},
    {JobId::Pole_90,
     [](Level& level, int L) {
       // The ice quota is plain L, which gives 0 at easy and 2 at hard. Three ice cells lie in row
       // 7, the second row from the top, and the frost adds to them.
       level.Board(9, 9)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil})
           .Materials({ice})
           .Lay(ICE, {{To(3, 5), 7}})
           .Collect({{ice, L}, {snowflake, 3 * L + 6}, {coral_blue, 3 * L + 4}, {starfish_violet2, 3 * L + 5}});
     }},
    // All the ice to collect comes from the frost.
    {JobId::Pole_100,
     [](Level& level, int L) {
       // The ice quota of 2 to 4 depends on two calls: Frost names the effect and Dynamic lets it
       // act. Dropping either one would leave the quota without a supply, as no ice is laid at the
       // start.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freezex2)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil})
           .Materials({ice})
           .Collect({{ice, L + 2}, {snowflake, 2 * L + 6}, {coral_blue, 3 * L + 3}, {starfish_violet2, 3 * L + 5}});
     }},
    {JobId::Pole_110, FreezingTide},
    // From here on, even the easy opponents are at level 20.
    {JobId::Pole_120,
     [](Level& level, int) {
       // The last argument is indexed by difficulty, not by place in the line-up, though both have
       // three entries. It replaces the default {10, 20, 30}, so easy and medium opponents share
       // level 20 and differ in who they are and how many.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({coral_magenta})
           .FightForTiles()
           .Against({NOBODY, n_penguin_3, n_sealion_1}, {n_penguin_2, n_seal_1, n_seal_2},
                    {n_fox_snow_1, n_penguin_1, n_penguin_2}, {20, 20, 30});
     }},
    {JobId::Pole_130, FreezingTide},
    {JobId::Pole_140,
     [](Level& level, int L) {
       // The laid ice is the whole left column and the rest of the bottom row, 15 cells, and the
       // two courses cover the same cells with 7 and 8 arrows. The first course ends by pointing
       // at {0, 0}, where the second has its source. The quotas name ICE as well as a tile.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice})
           .Lay(ICE, {{0, To(0, 7)}, {To(1, 7), 0}})
           .Stream(ICE, {7, 0}, "<<<<<<<")
           .Stream(ICE, {0, 0}, "^^^^^^^^")
           .Collect({{snowflake, L + 3, ICE}, {coral_blue, 2 * L + 4, ICE}, {starfish_violet2, L + 3, ICE}});
     }},
    {JobId::Pole_150,
     [](Level& level, int L) {
       // The board has 8 rows and 9 columns, so column 4 is the middle one. The meteorite starts
       // at {4, 3}, the centre of the 3 by 3 ice patch, and the quota of 1 matches the single one
       // placed.
       level.Board(8, 9)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({snowflake, coral_blue, starfish_violet2, lichen_2, coral_red})
           .Materials({ice})
           .Unique(meteorite_blue, 1, {{4, 3}})
           .Lay(ICE, {{To(3, 5), To(2, 4)}})
           .Collect(
               {{meteorite_blue, 1}, {snowflake, 2 * L + 3}, {coral_blue, 2 * L + 2}, {starfish_violet2, 2 * L + 3}});
     }},
    {JobId::Pole_160, FrozenReef},
    {JobId::Pole_170,
     [](Level& level, int L) {
       // Each snow area is the exact footprint of a token: {6, 3} with size 1 by 2 covers rows 3
       // and 4 of column 6, and {1, 1} with size 2 by 2 covers columns and rows 1 to 2. The stream
       // goes right along row 4 to column 5, then down and out at the bottom, passing beside the
       // snow without crossing it. Easy asks for one of the two tokens, the others for both.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Tiles({coral_blue, shell_marfil, snowflake, starfish_violet2, starfish_magenta2})
           .Materials({snow, ice})
           .Bury({6, 3}, 1, 2)
           .Bury({1, 1}, 2, 2)
           .LayTwo(SNOW_ICE, {{To(1, 2), To(1, 2)}, {6, To(3, 4)}})
           .Stream(ICE, {0, 4}, ">>>>>vvvvv")
           .Collect({{coral_blue, 2 * L + 5}, {shell_marfil, L + 4}, {snowflake, 2 * L + 5}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Pole_180,
     [](Level& level, int L) {
       // Difficulty works twice here: the stone starts in row 5, 6 or 7 and the rounds drop from
       // 14 to 12. Row 7 is the top row, so the start formula has no room to grow. The snow stops
       // at row 1 to leave row 0 to the stream.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Rounds(14 - L)
           .Dynamic()
           .Thickens()
           .Tiles({coral_blue, starfish_violet2, lichen_1})
           .Materials({snow, ice})
           .Stones(1, {{7, 5 + L}})
           .LayTwo(SNOW_ICE, {{5, To(1, 6)}})
           .Stream(ICE, {0, 0}, ">>>>>>>>")
           .Collect({{stone_bright_2, 1}, {coral_blue, L + 4}, {starfish_violet2, L + 3}, {lichen_1, L + 3}});
     }},
    {JobId::Pole_190, SnowWall},
    {JobId::Pole_200,
     [](Level& level, int L) {
       // Three Collect calls match the ThreeTasks kind. The cyan starfish is asked for in the
       // first task and again in the third, each with its own count; at L = 1 that is 3 and 3.
       level.Board(8, 8)
           .Kind(JobType::ThreeTasks)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({coral_red, starfish_cyan, coral_yellow, shell_blue, starfish_violet2})
           .Materials({ice})
           .Collect({{coral_red, L + 3}, {starfish_cyan, L + 2}, {coral_yellow, L + 3}})
           .Collect({{shell_blue, L + 2}, {starfish_violet2, L + 2}})
           .Collect({{starfish_cyan, L + 2}});
     }},
    {JobId::Pole_210,
     [](Level& level, int L) {
       // The water has the default rest of 0 and moves after each move. A rest of 1 makes the two
       // ice rows skip a move between pushes, so they go at half that speed.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, water})
           .Stream(WATER, {0, 0}, ">>>>>>>>")
           .Stream(ICE, {0, 1}, ">>>>>>>>", 1)
           .Stream(ICE, {0, 2}, ">>>>>>>>", 1)
           .Collect({{snowflake, L + 7}, {coral_blue, L + 5}, {starfish_violet2, L + 7}, {shell_marfil, L + 5}});
     }},
    {JobId::Pole_220,
     [](Level& level, int L) {
       // Start cells and snow cells are the same list, which puts each meteorite under two layers;
       // keep the lists equal. The meteorite quota is L, so easy asks for none and hard for both.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({lichen_1, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice})
           .Unique(meteorite_blue, 2, {{1, 6}, {6, 6}})
           .LayTwo(SNOW_ICE, {{1, 6}, {6, 6}})
           .Collect({{meteorite_blue, L}, {lichen_1, L + 4}, {coral_blue, L + 4}, {starfish_violet2, L + 4}});
     }},
    {JobId::Pole_230,
     [](Level& level, int L) {
       // Eight rows by seven columns make column 3 the middle, and the ice runs down it between
       // two mirrored pairs of seeds. The target is 18, 21 or 24 cells out of 56.
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Dynamic()
           .Tiles({lichen_2, starfish_cyan, shell_marfil, coral_red})
           .Materials({ice})
           .Seeds({{1, To(3, 4)}, {5, To(3, 4)}})
           .Stream(ICE, {3, 7}, "vvvvvvvv")
           .Expand(3 * L + 18);
     }},
    {JobId::Pole_240, SnowWall},
    {JobId::Pole_250,
     [](Level& level, int L) {
       // The meteorite's row is fixed at 6 and its column is left open. It counts in the second
       // task, where the shell quota is L and therefore 0 at easy.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({coral_red, starfish_cyan, coral_yellow, shell_blue, starfish_violet2})
           .Materials({ice})
           .Unique(meteorite_blue, 1, {{ANY_COLUMN, 6}})
           .Collect({{coral_red, L + 3}, {starfish_cyan, L + 4}, {coral_yellow, L + 3}})
           .Collect({{meteorite_blue, 1}, {shell_blue, L}});
     }},
    // The slowest ice of all: it moves on every third move.
    {JobId::Pole_260,
     [](Level& level, int L) {
       // Column 4 is fully used: snow in rows 6 and 7, then six arrows of water from row 5 to row
       // 0. The water has no rest, so it makes three pushes for each one of the ice beside it.
       level.Board(8, 9)
           .Dynamic()
           .Thickens()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, water})
           .LayTwo(SNOW_ICE, {{4, To(6, 7)}})
           .Stream(WATER, {4, 5}, "vvvvvv")
           .Stream(ICE, {3, 7}, "vvvvvvvv", 2)
           .Stream(ICE, {5, 7}, "vvvvvvvv", 2)
           .Collect({{snowflake, L + 5},
                     {coral_blue, L + 3, ICE},
                     {starfish_violet2, L + 1, WATER},
                     {shell_marfil, L + 3, ICE}});
     }},
    // The right column runs down against its own source.
    {JobId::Pole_270,
     [](Level& level, int L) {
       // Column 7 is pieced together from two courses. The current takes rows 7 to 2 and its last
       // arrow points at {7, 1}. The stream's "^v" leads from its source {7, 0} up to {7, 1} and
       // back again. Six and two arrows cover the eight rows, so changing one length means
       // changing the other.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice})
           .Stream(ICE, {0, 7}, "vvvvvvvv")
           .Stream(ICE, {7, 0}, "^v")
           .Current(ICE, {7, 7}, "vvvvvv")
           .Collect({{snowflake, 2 * L + 7},
                     {coral_blue, 2 * L + 6},
                     {starfish_violet2, 2 * L + 7},
                     {shell_marfil, 2 * L + 5}});
     }},
    {JobId::Pole_280,
     [](Level& level, int L) {
       // Both snow squares sit exactly on the tokens, columns 1 to 2 with rows 1 to 2 and columns
       // 5 to 6 with rows 3 to 4. The stream in row 6 clears them both.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Tiles({coral_blue, shell_marfil, snowflake, starfish_violet2, starfish_magenta2})
           .Materials({snow, ice})
           .Bury({5, 3}, 2, 2)
           .Bury({1, 1}, 2, 2)
           .LayTwo(SNOW_ICE, {{To(1, 2), To(1, 2)}, {To(5, 6), To(3, 4)}})
           .Stream(ICE, {0, 6}, ">>>>>>>>")
           .Collect({{coral_blue, 2 * L + 5}, {shell_marfil, L + 4}, {snowflake, 2 * L + 5}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Pole_290,
     [](Level& level, int L) {
       // Two screens of 8 rows make rows 0 to 15. The stone starts in row 11, 12 or 13, on the
       // upper screen, and the rounds fall from 19 to 17 as that start rises.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(19 - L)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({lichen_2, starfish_magenta2, shell_orange})
           .Materials({ice})
           .Stones(1, {{ANY_COLUMN, 11 + L}})
           .Collect({{stone_bright_2, 1}, {lichen_2, 2 * L + 3}, {starfish_magenta2, L + 3}, {shell_orange, L + 3}});
     }},
    {JobId::Pole_300,
     [](Level& level, int L) {
       // Three meteorites start under snow on the same three cells. The quota is L + 1, so hard
       // needs each of them and can't go higher without placing more.
       level.Board(8, 9)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({shell_blue, coral_blue, starfish_violet2, lichen_2, coral_red})
           .Materials({ice, snow})
           .Unique(meteorite_red, 3, {{2, 2}, {6, 2}, {4, 6}})
           .LayTwo(SNOW_ICE, {{2, 2}, {6, 2}, {4, 6}})
           .Collect({{meteorite_red, L + 1},
                     {shell_blue, 2 * L + 3},
                     {coral_blue, 2 * L + 2},
                     {starfish_violet2, 2 * L + 3}});
     }},
    {JobId::Pole_310,
     [](Level& level, int) {
       // Easy and medium opponents are both at level 20; medium is harder by filling the centre,
       // which easy leaves empty.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({starfish_magenta2})
           .FightForTiles()
           .Against({NOBODY, n_penguin_3, n_sealion_1}, {n_penguin_4, n_seal_1, n_seal_2},
                    {n_muskox_1, n_penguin_1, n_penguin_2}, {20, 20, 30});
     }},
    {JobId::Pole_320,
     [](Level& level, int L) {
       // The snow slab is 16 cells, two full rows, and the ice stream runs directly on top of it
       // in row 2 without sharing a cell.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, snow})
           .LayTwo(SNOW_ICE, {{To(0, 7), To(0, 1)}})
           .Stream(ICE, {0, 2}, ">>>>>>>>")
           .Collect({{snowflake, L + 5}, {coral_blue, L + 4}, {starfish_violet2, L + 5}, {shell_marfil, L + 4}});
     }},
    {JobId::Pole_330,
     [](Level& level, int L) {
       // The pond rows widen upwards from 2 cells to 8, leaving a dry triangle of 6, 4 and 2 cells
       // in the middle of rows 0 to 2. The two ice cells are at the centre of row 3, right above
       // its tip.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, snow})
           .Pond({{0, 0}, {7, 0}, {To(0, 1), 1}, {To(6, 7), 1}, {To(0, 2), 2}, {To(5, 7), 2}, {To(0, 7), 3}})
           .Lay(ICE, {{To(3, 4), 3}})
           .Collect({{snowflake, 2 * L + 4}, {coral_blue, L + 5}, {starfish_violet2, L + 4}, {shell_marfil, L + 5}});
     }},
    {JobId::Pole_340,
     [](Level& level, int L) {
       // Row 1 is snow from edge to edge and hides both single-cell tokens. The water below it
       // runs right and the water above it runs left; the upper course therefore starts in column
       // 7.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Tiles({coral_blue, shell_marfil, snowflake, starfish_violet2, starfish_magenta2})
           .Materials({snow, ice, water})
           .Bury({6, 1}, 1, 1)
           .Bury({1, 1}, 1, 1)
           .LayTwo(SNOW_ICE, {{To(0, 7), 1}})
           .Stream(WATER, {0, 0}, ">>>>>>>>")
           .Stream(WATER, {7, 2}, "<<<<<<<<")
           .Collect({{coral_blue, 2 * L + 5}, {shell_marfil, L + 4}, {snowflake, 2 * L + 5}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Pole_350,
     [](Level& level, int L) {
       // Collect has to come first, because AndIf and And extend the task it starts. The
       // difficulty adds tile kinds to be taken in water: one at easy, two at medium, three at
       // hard. Snow and pond share the same four cells, so edit both lists together.
       level.Board(8, 8)
           .Thickens()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, snow, water})
           .LayTwo(SNOW_ICE, {{1, 1}, {6, 1}, {2, 4}, {5, 4}})
           .Pond({{1, 1}, {6, 1}, {2, 4}, {5, 4}})
           .Collect({{snowflake, 1, WATER}})
           .AndIf(L > 0, {coral_blue, 1, WATER})
           .AndIf(L > 1, {starfish_violet2, 1, WATER})
           .And({{shell_marfil, 2 * L + 4}, {coral_red, 2 * L + 3}});
     }},
    {JobId::Pole_360,
     [](Level& level, int L) {
       // Three stones are placed at each difficulty, but the quota is 1, 2 or 3. Hard has to bring
       // down the full set in 13 rounds, while easy has 15 for one.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Rounds(15 - L)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freeze)
           .Tiles({lichen_2, starfish_cyan, shell_marfil, coral_red})
           .Materials({ice})
           .Stones(3)
           .Collect({{stone_bright_2, L + 1}, {lichen_2, 2 * L + 3}, {starfish_cyan, 2 * L + 3}});
     }},
    {JobId::Pole_370,
     [](Level& level, int L) {
       // The seed pairs lie in opposite corners, high in column 1 and low in column 5. The target
       // is again 18 to 24, here against frost instead of a stream.
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freezex2)
           .Tiles({lichen_2, starfish_cyan, shell_marfil, coral_red})
           .Materials({ice})
           .Seeds({{1, To(5, 6)}, {5, To(1, 2)}})
           .Expand(3 * L + 18);
     }},
    {JobId::Pole_380,
     [](Level& level, int L) {
       // The courses have nine arrows because this board has nine columns. The meteorites start in
       // rows 4 and 6, above the three moving rows, and hard asks for the three that exist.
       level.Board(8, 9)
           .Dynamic()
           .Thickens()
           .Tiles({snowflake, coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, snow})
           .Unique(meteorite_green, 3, {{1, 6}, {4, 4}, {7, 6}})
           .Stream(ICE, {0, 0}, ">>>>>>>>>")
           .Stream(ICE, {0, 1}, ">>>>>>>>>")
           .Stream(ICE, {0, 2}, ">>>>>>>>>")
           .Collect({{meteorite_green, L + 1},
                     {snowflake, 2 * L + 4},
                     {coral_blue, 2 * L + 3},
                     {starfish_violet2, 2 * L + 4},
                     {shell_marfil, 2 * L + 3}});
     }},
    // The current in column 6 has no source.
    {JobId::Pole_390,
     [](Level& level, int L) {
       // The current starts in row 1 with seven arrows, so {6, 0} is on no course, whereas the
       // three streams each cover a full column. Every quota names ICE, so the 31 cells on these
       // courses and the frost are what the tasks depend on.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Frost(PlaneEffectId::freezex2)
           .Tiles({coral_blue, starfish_violet2, shell_marfil, coral_red})
           .Materials({ice, snow})
           .Stream(ICE, {0, 7}, "vvvvvvvv")
           .Stream(ICE, {1, 7}, "vvvvvvvv")
           .Stream(ICE, {7, 0}, "^^^^^^^^")
           .Current(ICE, {6, 1}, "^^^^^^^")
           .Collect({{coral_blue, L + 1, ICE}, {starfish_violet2, L + 1, ICE}, {shell_marfil, L + 1, ICE}});
     }},
    {JobId::Pole_400,
     [](Level& level, int) {
       // No line-up here repeats a centre: it is empty at easy, then a musk ox, then a polar bear.
       // The side creatures follow in the order left, right.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({starfish_magenta2})
           .FightForTiles()
           .Against({NOBODY, n_fox_snow_1, n_walrus_1}, {n_muskox_1, n_seal_1, n_seal_2},
                    {n_bear_polar_1, n_penguin_3, n_penguin_4}, {20, 20, 30});
     }},
    {JobId::Pole_410, FreezingTide},
    {JobId::Pole_420, FreezingTide},
};

}  // namespace fern::levels
