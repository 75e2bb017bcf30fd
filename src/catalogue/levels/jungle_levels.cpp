// Rivers, ponds and butterflies.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

// Each entry pairs an id with a function that GetJob runs on every build, so its draws are made
// anew each time. L is the difficulty, 0 to 2: a goal of 2 * L + 5 comes to 5, 7 or 9. Board takes
// rows before columns, while cells and areas give the column first, so on Board(8, 7) the last
// cell is {6, 7}. Row 0 is the bottom row, where a course of v ends.
const Definitions JUNGLE_LEVELS = {
    // Dynamic, though nothing on it moves or spreads.
    {JobId::Jungle_10,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Tiles({cocoa, seed_brown, flower_yellow_2, flower_jungle, leaf_monstera})
           .Collect({{cocoa, L + 6}, {seed_brown, L + 4}, {flower_yellow_2, L + 5}});
     }},
    {JobId::Jungle_20,
     [](Level& level, int L) {
       // Picture replaces the top picture that GetJob copied from the mission; the background and
       // bottom ones stay the mission's.
       level.Board(8, 8)
           .Picture("backgrounds/jungle/jungle.2")
           .Tiles({radish_red, flower_yellow_2, seed_brown, flower_jungle, potato})
           .Lay(ROCK_JUNGLE, {{2, 2}, {5, 2}})
           .Collect({{radish_red, 3 * L + 5}, {flower_yellow_2, L + 3}, {seed_brown, 3 * L + 5}});
     }},
    {JobId::Jungle_30,
     [](Level& level, int) {
       // The difficulty has no name here because no amount uses it: Against reads it from the job
       // to pick a line-up. FightForTiles must come before Against, which adds its opponents to
       // the last task.
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({bamboo})
           .FightForTiles()
           .Against({NOBODY, n_parakeet_2, n_lemur_1}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_elephant_2, n_lizard_3, n_parakeet_2});
     }},
    {JobId::Jungle_40,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Picture("backgrounds/jungle/jungle.3")
           .Tiles({cocoa, carrot, flower_yellow_2, fruit_brown, leaf_monstera})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Lay(ROCK, {{3, 6}, {4, 6}})
           .Collect({{cocoa, 2 * L + 5}, {carrot, L + 4}, {flower_yellow_2, 2 * L + 5}});
     }},
    {JobId::Jungle_50,
     [](Level& level, int L) {
       // Stones also names stone_bright_2 as the item to bring down, so the goal has to ask for
       // that item. At L 2 it wants all three stones.
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({flower_yellow, leaf_monstera, banana, seed_beige})
           .Specials({butterfly_morpho})
           .Stones(3)
           .Bugs(butterfly_morpho, 1)
           .Collect({{stone_bright_2, L + 1}});
     }},
    {JobId::Jungle_60,
     [](Level& level, int L) {
       // The mud is mirrored about the middle: a cell in column c has its twin in column 7 - c, as
       // {0, 4} and {7, 4}.
       level.Board(8, 8)
           .Tiles({cocoa, potato, flower_white, leaf_monstera})
           .Materials({mud})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Lay(MUD, {{3, 6}, {4, 6}, {To(0, 2), 2}, {To(5, 7), 2}, {To(0, 1), 3}, {To(6, 7), 3}, {0, 4}, {7, 4}})
           .Collect({{cocoa, L + 4}, {potato, 2 * L + 5}, {flower_white, L + 4}});
     }},
    {JobId::Jungle_70,
     [](Level& level, int) {
       // And puts branch on the fight's own list with an amount of 0, so it has to follow Fight.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({branch})
           .Fight(TaskType::FightCollect)
           .And({{branch, 0}})
           .Against({NOBODY, n_parakeet_2, n_fox_flying_1}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_elephant_2, n_lizard_3, n_lemur_1});
     }},
    {JobId::Jungle_80,
     [](Level& level, int L) {
       // The second screen holds the rows above 7 that the stone and the upper mud use. The
       // stone's column is 2 plus a draw of 0 to 3, which matches the mud's columns 2 to 5. The
       // stream passes {3, 3}, {4, 3}, {4, 2}, {4, 1}, {3, 1} and {3, 0}.
       level.Board(8, 8, 2)
           .Kind(JobType::GetDown)
           .Rounds(16 - L)
           .Dynamic()
           .Tiles({carrot, seed_brown, flower_white})
           .Materials({mud, water})
           .Stones(1, {{2 + Draw(4), 13}})
           .Lay(MUD, {{To(2, 5), 9}, {To(0, 1), 3}, {To(6, 7), 3}})
           .Stream(WATER, {3, 3}, ">vv<vv")
           .Collect({{stone_bright_2, 1}, {carrot, 3 * L}});
     }},
    {JobId::Jungle_90,
     [](Level& level, int L) {
       // Of seven columns, column 3 is the middle one, and the seeds stand two columns to either
       // side of the stream. Expand opens its own task, so no Collect comes before it.
       level.Board(8, 7)
           .Kind(JobType::Expand)
           .Dynamic()
           .Tiles({radish_red, seed_brown, flower_white, seed_beige, leaf_monstera})
           .Materials({water})
           .Stream(WATER, {3, 7}, "vvvvvvvv")
           .Seeds({{1, 3}, {1, 4}, {5, 3}, {5, 4}})
           .Expand(3 * L + 18);
     }},
    {JobId::Jungle_100,
     [](Level& level, int L) {
       // The second stream goes down in steps, {6, 5}, {6, 4}, {5, 4}, {5, 3}, then from {4, 3} to
       // {4, 0}. The rock sits on {4, 4}, just above the last bend. The goals name WATER, so they
       // depend on these streams.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({cocoa, seed_brown, flower_white, seed_beige, leaf_monstera})
           .Materials({water, rock_jungle})
           .Stream(WATER, {3, 7}, "vvvvvvvv")
           .Stream(WATER, {6, 5}, "v<v<vvvv")
           .Lay(ROCK_JUNGLE, {{4, 4}})
           .Collect({{cocoa, L + 3, WATER}, {seed_brown, 2 * L + 4, WATER}, {flower_white, L + 3, WATER}});
     }},
    {JobId::Jungle_110,
     [](Level& level, int L) {
       // The third stream drops from {1, 3} to {1, 2}, runs right to {4, 2} and falls to {4, 0}.
       // The rocks lie right above its level part.
       level.Board(8, 8)
           .Dynamic()
           .Tiles({cocoa, leaf_monstera, flower_white, seed_beige, tuber_3})
           .Materials({water, rock_jungle})
           .Stream(WATER, {5, 7}, "vvvvvvvv")
           .Stream(WATER, {6, 7}, "vvvvvvvv")
           .Stream(WATER, {1, 3}, "v>>>vvv")
           .Lay(ROCK_JUNGLE, {{To(2, 4), 3}})
           .Collect({{cocoa, 2 * L + 6, WATER}, {leaf_monstera, L + 5, WATER}, {flower_white, 2 * L + 6, WATER}});
     }},
    {JobId::Jungle_120,
     [](Level& level, int L) {
       // Collect without items only opens the task, so that AndIf and And have one to add to. At L
       // 0 AndIf adds nothing and three goals remain; at 1 and 2 the butterfly comes first in the
       // list.
       level.Board(8, 7)
           .Dynamic()
           .Tiles({tuber_3, flower_white, cocoa, leaf_monstera})
           .Materials({water, rock_jungle})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Stream(WATER, {2, 7}, "vvvvvvvv")
           .Stream(WATER, {3, 7}, "vvvvvvvv")
           .Stream(WATER, {4, 7}, "vvvvvvvv")
           .Lay(ROCK_JUNGLE, {{1, To(2, 5)}, {5, To(2, 5)}})
           .Collect()
           .AndIf(L > 0, {butterfly_morpho, 1})
           .And({{tuber_3, 2 * L + 4, WATER}, {flower_white, L + 3, WATER}, {cocoa, 2 * L + 4, WATER}});
     }},
    {JobId::Jungle_130,
     [](Level& level, int L) {
       // The outer streams go down to row 1 and turn away there, the left one through {2, 1}, {1,
       // 1} and {0, 1}, the right one to {6, 1}. The rocks in row 0 lie under these arms and leave
       // column 3 open for the middle stream.
       level.Board(8, 7)
           .Dynamic()
           .Tiles({flower_yellow_2, leaf_monstera, flower_white, tuber_2, fruit_brown, cocoa})
           .Materials({water, rock_jungle})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .Stream(WATER, {2, 7}, "vvvvvv<<<")
           .Stream(WATER, {3, 7}, "vvvvvvvv")
           .Stream(WATER, {4, 7}, "vvvvvv>>>")
           .Lay(ROCK_JUNGLE, {{To(0, 2), 0}, {To(4, 6), 0}})
           .Collect()
           .AndIf(L > 0, {butterfly_morpho, 1})
           .And({{flower_yellow_2, 2 * L + 4, WATER}, {leaf_monstera, L + 3, WATER}, {flower_white, 2 * L + 4, WATER}});
     }},
    {JobId::Jungle_140,
     [](Level& level, int L) {
       // Each token has its cover: the dried mud lies on the 2 by 2 cells from {1, 1} and on the
       // two cells from {6, 3}, so a token and its mud must move together. The stream follows row
       // 5 to {5, 5}, drops to {5, 2} and points from there into the sink at {6, 2}. One token is
       // enough at L 0, and both are needed after that.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Tiles({cocoa, flower_white, fruit_brown, flower_yellow_2, leaf_monstera})
           .Materials({water, goo_sink, rock_jungle, dried_mud, mud})
           .Bury({6, 3}, 1, 2)
           .Bury({1, 1}, 2, 2)
           .Stream(WATER, {0, 5}, ">>>>>vvv>")
           .Sink(GOO, {{6, 2}})
           .Lay(ROCK_JUNGLE, {{6, 5}, {5, 1}})
           .LayTwo(DRIED_MUD, {{To(1, 2), To(1, 2)}, {6, To(3, 4)}})
           .Collect({{cocoa, 2 * L + 5}, {flower_white, L + 4}, {fruit_brown, 2 * L + 5}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Jungle_150,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({flower_purple_2})
           .FightForTiles()
           .Against({NOBODY, n_fox_flying_1, n_parakeet_2}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_elephant_2, n_lizard_3, n_lemur_1});
     }},
    {JobId::Jungle_160,
     [](Level& level, int L) {
       // At L 2 the goals are 4 and 3, just as many as Bugs allows of each kind at once.
       level.Board(8, 8)
           .Tiles({leaf_monstera, flower_jungle, flower_yellow, flower_white, fruit_brown})
           .Specials({butterfly_morpho, butterfly_monarch})
           .Bugs(butterfly_morpho, 4)
           .Bugs(butterfly_monarch, 3)
           .Collect({{butterfly_morpho, ByLevel(L, 3, 3, 4)}, {butterfly_monarch, ByLevel(L, 2, 3, 3)}});
     }},
    {JobId::Jungle_170,
     [](Level& level, int L) {
       // Each Collect opens a task of its own, which makes the two that the kind asks for. One
       // call with all four items would make a single task.
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Lay(MUD, {{0, 0}, {0, 7}, {7, 7}, {7, 0}})
           .Collect({{leaf_monstera, 2 * L + 4}, {banana, L + 4}})
           .Collect({{flower_yellow, 2 * L + 4}, {flower_white, L + 3}});
     }},
    {JobId::Jungle_180,
     [](Level& level, int L) {
       // The webs fill two opposite corners in steps, 4 + 3 + 2 + 1 cells on the left and 1 + 2 +
       // 3 on the right. These 16 cover the goal of 5 to 7 webs from the start.
       level.Board(8, 8)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Specials({spiderweb, spider_1})
           .Bugs(spider_1, 1)
           .Lay(SPIDERWEB, {{0, To(0, 3)}, {1, To(0, 2)}, {2, To(0, 1)}, {3, 0}, {5, 7}, {6, To(6, 7)}, {7, To(5, 7)}})
           .Collect({{spider_1, 1}, {spiderweb, L + 5}, {leaf_monstera, L + 4}});
     }},
    {JobId::Jungle_190,
     [](Level& level, int L) {
       // A half turn of the board changes nothing: {c, r} goes to {7 - c, 7 - r}, so the seed at
       // {1, 6} pairs with {6, 1}, {3, 3} with {4, 4}, and the webs pair in the same way.
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Specials({spiderweb})
           .Seeds({{1, 6}, {3, 3}, {4, 4}, {6, 1}})
           .Lay(SPIDERWEB, {{0, 0}, {0, 1}, {1, 0}, {7, 7}, {7, 6}, {6, 7}})
           .Expand(3 * L + 20);
     }},
    {JobId::Jungle_200,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({fruit_brown, flower_yellow_2, banana, flower_white, leaf_monstera, flower_jungle})
           .Specials({mud})
           .Spring(MUD, {{2, 2}})
           .Lay(ROCK, {{5, 5}})
           .Collect({{fruit_brown, 2 * L + 5}, {flower_yellow_2, L + 4}, {banana, L + 4}});
     }},
    {JobId::Jungle_210,
     [](Level& level, int) {
       // On seven rows a half turn takes {2, 2} to {7 - 2, 6 - 2}, which is {5, 4}: the two rocks
       // match, though they aren't in the same row.
       level.Board(7, 8)
           .Kind(JobType::fight_collect)
           .Tiles({flower_jungle})
           .Lay(ROCK_GRANITE, {{2, 2}, {5, 4}})
           .Fight(TaskType::FightCollect)
           .And({{flower_jungle, 0}})
           .Against({NOBODY, n_fox_flying_2, n_lemur_1}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_chimp_1, n_fox_flying_2, n_lemur_1});
     }},
    {JobId::Jungle_220,
     [](Level& level, int L) {
       // The stone starts in the middle of the bottom row, and six rocks close rows 1 and 2 above
       // it, the two kinds alternating as on a chessboard. The butterfly goal is L itself, 0 to 2,
       // and so stays within the two that Bugs allows.
       level.Board(8, 7)
           .Tiles({flower_yellow_2, potato_dark, flower_white, banana})
           .Specials({butterfly_morpho})
           .Unique(stone_bright_1, 1, {{3, 0}})
           .Bugs(butterfly_morpho, 2)
           .Lay(ROCK, {{2, 1}, {4, 1}, {3, 2}})
           .Lay(ROCK_GRANITE, {{3, 1}, {2, 2}, {4, 2}})
           .Collect({{stone_bright_1, 1}, {butterfly_morpho, L}, {flower_yellow_2, L + 3}});
     }},
    {JobId::Jungle_230,
     [](Level& level, int L) {
       // Eight cells of goo ring the spring. Spring replaces its whole cell, so goo laid on {3, 3}
       // before it would be lost.
       level.Board(8, 7)
           .Dynamic()
           .Thickens()
           .Tiles({cocoa, flower_yellow_2, banana, flower_white, leaf_monstera})
           .Specials({mud, goo})
           .Lay(GOO, {{To(2, 4), 2}, {2, 3}, {4, 3}, {To(2, 4), 4}})
           .Spring(MUD, {{3, 3}})
           .Collect({{mud, L + 1}, {goo, L + 2}, {cocoa, 2 * L + 1}});
     }},
    {JobId::Jungle_240,
     [](Level& level, int L) {
       // The stones start higher as the difficulty grows, in row 12, 13 or 14, while the rounds
       // fall from 20 to 18 and the goal rises from one stone to all three. The dried mud takes
       // every second column of row 7 and leaves columns 1, 3 and 5 open.
       level.Board(8, 7, 2)
           .Kind(JobType::GetDown)
           .Rounds(20 - L)
           .Dynamic()
           .Thickens()
           .Tiles({flower_jungle, flower_yellow_2, cocoa})
           .Specials({mud})
           .Stones(3, {{ANY_COLUMN, 12 + L}, {ANY_COLUMN, 12 + L}, {ANY_COLUMN, 12 + L}})
           .LayTwo(DRIED_MUD, {{0, 7}, {2, 7}, {4, 7}, {6, 7}})
           .Collect({{stone_bright_2, L + 1}});
     }},
    {JobId::Jungle_250,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({cocoa, flower_white, flower_yellow_2, fruit_brown, leaf_monstera})
           .Specials({butterfly_morpho, butterfly_monarch})
           .Bugs(butterfly_morpho, 1)
           .Bugs(butterfly_monarch, 1)
           .Lay(ROCK_GRANITE, {{To(2, 5), 6}})
           .Collect({{cocoa, 2 * L + 5}, {flower_white, L + 4}, {flower_yellow_2, 2 * L + 5}});
     }},
    {JobId::Jungle_260,
     [](Level& level, int L) {
       // Each token's column is drawn, so its cover has to span the whole row: dried mud for the
       // token in row 0, mud for the one in row 1. Chained calls run in order, so the token in row
       // 0 takes the first draw.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Tiles({potato_dark, flower_white, flower_yellow_2, leaf_monstera})
           .Specials({dried_mud, mud})
           .Bury({Draw(8), 0}, 1, 1)
           .Bury({Draw(8), 1}, 1, 1)
           .LayTwo(DRIED_MUD, {{To(0, 7), 0}})
           .Lay(MUD, {{To(0, 7), 1}})
           .Collect({{potato_dark, 2 * L + 4}, {flower_white, L + 3}, {flower_yellow_2, 2 * L + 4}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    {JobId::Jungle_270,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::ThreeTasks)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Specials({spiderweb, spider_1})
           .Bugs(spider_1, 2)
           .Lay(SPIDERWEB, {{0, 7}, {7, 7}})
           .Collect({{leaf_monstera, L + 3}, {banana, L + 3}})
           .Collect({{flower_yellow, L + 2}, {flower_white, L + 2}})
           .Collect({{spiderweb, 1}});
     }},
    {JobId::Jungle_280,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({flower_jungle, banana, flower_yellow, tuber_3, cocoa})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Pond({{To(1, 2), To(2, 3)}, {To(5, 6), To(2, 3)}})
           .Collect({{flower_jungle, L + 2, WATER}, {banana, L + 2, WATER}, {flower_yellow, L + 1, WATER}});
     }},
    {JobId::Jungle_290,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::Expand)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, fruit_brown})
           .Specials({spiderweb})
           .Seeds({{To(2, 5), 0}})
           .Expand(3 * L + 20);
     }},
    {JobId::Jungle_300,
     [](Level& level, int) {
       // Kind and Fight take fight_ko from two different enums, one for the job and one for its
       // task. The two have to be changed together.
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({leaf_monstera})
           .Fight(TaskType::fight_ko)
           .And({{leaf_monstera, 0}})
           .Against({NOBODY, n_fox_flying_2, n_lemur_1}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_tamarin_cottontop_1, n_fox_flying_2, n_lemur_1});
     }},
    {JobId::Jungle_310,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::GetDown)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Specials({spiderweb, spider_1})
           .Stones(3)
           .Bugs(spider_1, 1)
           .Collect({{stone_bright_2, L + 1}});
     }},
    {JobId::Jungle_320,
     [](Level& level, int L) {
       // Dried mud fills both bottom corners in steps, and the pond follows their slanting edges,
       // from {0, 3} to {3, 0} and from {4, 0} to {7, 3}. No cell has both.
       level.Board(8, 8)
           .Tiles({cocoa, tuber_3, flower_white, flower_jungle})
           .Materials({mud})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 1)
           .LayTwo(DRIED_MUD, {{0, To(0, 2)}, {1, To(0, 1)}, {2, 0}, {5, 0}, {6, To(0, 1)}, {7, To(0, 2)}})
           .Pond({{3, 0}, {2, 1}, {1, 2}, {0, 3}, {4, 0}, {5, 1}, {6, 2}, {7, 3}})
           .Collect({{cocoa, L + 4}, {tuber_3, 1, WATER}, {flower_white, L + 4}});
     }},
    {JobId::Jungle_330,
     [](Level& level, int L) {
       // No mud is laid at the start, so the goal of 2 to 4 rests on the springs in the two bottom
       // corners.
       level.Board(8, 8)
           .Dynamic()
           .Thickens()
           .Tiles({fruit_brown, flower_yellow, flower_white, cocoa, leaf_monstera})
           .Materials({mud})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Spring(MUD, {{0, 0}, {7, 0}})
           .Collect({{mud, L + 2}, {butterfly_morpho, L}, {fruit_brown, 2 * L + 4}, {flower_yellow, L + 3}});
     }},
    {JobId::Jungle_340,
     [](Level& level, int L) {
       // The stream fills row 1 between two full rows of mud. The tokens lie in rows 0 and 2, so
       // they are covered whichever columns are drawn; in row 1 a token would have no mud on it.
       level.Board(8, 8)
           .Kind(JobType::Unbury)
           .Dynamic()
           .Tiles({cocoa, flower_white, flower_yellow_2, leaf_monstera})
           .Materials({mud, water})
           .Bury({Draw(8), 0}, 1, 1)
           .Bury({Draw(8), 2}, 1, 1)
           .Stream(WATER, {0, 1}, ">>>>>>>>")
           .Lay(MUD, {{To(0, 7), 0}, {To(0, 7), 2}})
           .Collect({{cocoa, 2 * L + 4}, {flower_white, L + 1, WATER}, {flower_yellow_2, 2 * L + 4}})
           .AndTokens(ByLevel(L, 1, 2, 2));
     }},
    // No webs at the start: the spiders spin them.
    {JobId::Jungle_350,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Kind(JobType::TwoTasks)
           .Tiles({leaf_monstera, banana, flower_yellow, flower_white, cocoa})
           .Materials({spiderweb})
           .Specials({spider_1, spiderweb})
           .Bugs(spider_1, 3)
           .Collect({{leaf_monstera, L + 4}, {banana, L + 4}})
           .Collect({{spiderweb, L + 1}});
     }},
    {JobId::Jungle_360,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_tiles)
           .Tiles({flower_yellow_2})
           .FightForTiles()
           .Against({NOBODY, n_fox_flying_2, n_lemur_1}, {NOBODY, n_lemur_2, n_parakeet_2},
                    {n_tamarin_emperor_1, n_fox_flying_2, n_lemur_1});
     }},
    {JobId::Jungle_370,
     [](Level& level, int L) {
       // Mud, pond and goo fill the lowest three rows with no gap or overlap: 14 + 6 + 4 = 24
       // cells. Row 1, for one, is pond at column 0, mud to 2, goo to 4, mud to 6 and pond at 7.
       // Moving one of them means moving its neighbours.
       level.Board(8, 8)
           .Tiles({tuber_3, flower_yellow_2, flower_jungle, cocoa, leaf_monstera})
           .Materials({mud, goo})
           .Specials({butterfly_morpho})
           .Bugs(butterfly_morpho, 2)
           .Lay(MUD, {{To(0, 2), 0}, {To(5, 7), 0}, {To(1, 2), 1}, {To(5, 6), 1}, {To(2, 5), 2}})
           .Pond({{0, 1}, {0, 2}, {1, 2}, {7, 1}, {7, 2}, {6, 2}})
           .Lay(GOO, {{To(3, 4), To(0, 1)}})
           .Collect({{mud, L + 4}, {goo, L}, {tuber_3, 2 * L + 4}, {flower_yellow_2, L + 3}});
     }},
    {JobId::Jungle_380,
     [](Level& level, int L) {
       // The stone starts in row 5, 6 or 7, as a draw of 0 to 2 is added to 5. The rounds stay the
       // same at every difficulty; what grows is the cocoa goal, 0, 3 or 6.
       level.Board(8, 8)
           .Rounds(13)
           .Tiles({cocoa, flower_yellow_2, leaf_monstera})
           .Materials({spiderweb})
           .Unique(stone_bright_1, 1, {{ANY_COLUMN, 5 + Draw(3)}})
           .Lay(SPIDERWEB, {{0, To(2, 4)}, {1, To(3, 4)}, {2, 4}, {5, 4}, {6, To(3, 4)}, {7, To(2, 4)}})
           .Collect({{stone_bright_1, 1}, {cocoa, 3 * L}});
     }},
    {JobId::Jungle_390,
     [](Level& level, int L) {
       level.Board(8, 7, 2)
           .Kind(JobType::GetDown)
           .Rounds(18 - L)
           .Dynamic()
           .Thickens()
           .Tiles({leaf_monstera, tuber_3, flower_yellow_2})
           .Specials({mud})
           .Stones(3)
           .Lay(MUD, {{To(0, 6), 7}})
           .Collect({{stone_bright_2, ByLevel(L, 1, 1, 2)}, {leaf_monstera, L + 4}, {tuber_3, L + 3}});
     }},
    {JobId::Jungle_400,
     [](Level& level, int) {
       level.Board(7, 8)
           .Kind(JobType::fight_ko)
           .Tiles({leaf_monstera})
           .Fight(TaskType::fight_ko)
           .And({{leaf_monstera, 0}})
           .Against({NOBODY, n_lemur_2, n_lemur_3}, {NOBODY, n_elephant_2, n_lemur_3},
                    {n_orangutan_1, n_lemur_2, n_crocodile_2});
     }},
    // On no mission. A whirlpool in swamp colours, whose outer ring has two still cells.
    {JobId::Jungle_410,
     [](Level& level, int L) {
       // The pond is laid first because it sets the ground of all 25 cells and would write over
       // currents laid before it. The inner ring starts at {3, 3} and its eight arrows lead back
       // there. The outer ring has 16 cells: three arrows go up from {6, 2} to {6, 4}, eleven go
       // from {6, 6} round to {4, 2}, and {5, 2} and {6, 5} are the two without a direction. The
       // stream enters from the left, through {1, 5} and {1, 4}, and points into the outer ring at
       // {2, 4}.
       level.Board(9, 9)
           .Dynamic()
           .Tiles({lily_violet, leaf_waterlily, leaf_blue, mushroom_purple, mushroom_red, mushroom_blue})
           .Specials({spiderweb})
           .Stream(WATER, {1, 5}, "v>")
           .Pond({{To(2, 6), To(2, 6)}})
           .Current(WATER, {3, 3}, ">>^^<<vv")
           .Current(WATER, {6, 2}, "^^^")
           .Current(WATER, {6, 6}, "<<<<vvvv>>>")
           .Collect({{lily_violet, 2 * L + 6}, {leaf_waterlily, L + 4}, {leaf_blue, 2 * L + 6}});
     }},
};

}  // namespace fern::levels
