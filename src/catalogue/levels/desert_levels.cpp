// The difficulty here is the score to reach. No mission leads here yet.

#include "catalogue/levels/level.h"

namespace fern::levels {

using enum CardId;
using enum ItemId;

namespace {

// Sets up desert levels in which the amounts to collect stay fixed and the score rises with L.
// OpenDunes serves the last four table entries, which differ only in their first tile. That tile
// goes into both the tile pool and the goals, so the goal always names a tile in play. Its score
// is 44 * (L + 1), which gives 44, 88 and 132 for L = 0, 1 and 2.
void OpenDunes(Level& level, int L, ItemId firstTile) {
  level.Board(9, 9)
      .Tiles({firstTile, coral_blue, seed_beige, tuber_1})
      .Specials({sand})
      .Collect({{firstTile, 6}, {coral_blue, 3}, {seed_beige, 6}})
      .MinScore(44 * L + 44);
}

}  // namespace

// A const at namespace scope is private to its source file unless an earlier declaration makes it
// extern, so other files can reach this table only through such a declaration.
const Definitions DESERT_LEVELS = {
    {JobId::Desert_10,
     [](Level& level, int L) {
       level.Board(9, 9)
           .Tiles({stone_1, flower_red_2, date, opuntia, amber})
           .Specials({sand})
           .LayTwo(SAND, {{2, 2}, {6, 6}})
           .Collect({{stone_1, 6}, {date, 3}, {opuntia, 6}})
           .MinScore(28 * L + 28);
     }},
    {JobId::Desert_20,
     [](Level& level, int L) {
       level.Board(8, 8)
           .Tiles({opuntia, flower_red_2, seed_beige, tuber_1})
           .Specials({sand})
           .LayTwo(SAND, {{To(3, 4), To(3, 4)}})
           .Collect({{opuntia, 6}, {seed_beige, 3}, {tuber_1, 6}})
           .MinScore(30 * L + 30);
     }},
    {JobId::Desert_30,
     [](Level& level, int L) {
       level.Board(9, 7)
           .Tiles({opuntia, flower_violet, seed_beige, tuber_1})
           .Specials({sand})
           .LayTwo(SAND, {{To(2, 4), To(3, 5)}})
           .Collect({{opuntia, 6}, {seed_beige, 3}, {tuber_1, 6}})
           .MinScore(32 * L + 32);
     }},
    {JobId::Desert_40,
     [](Level& level, int L) {
       // The sand narrows upwards from 5 cells to 3 to 1, a pyramid of 9 centred on column 4.
       level.Board(9, 9)
           .Tiles({opuntia, flower_red_2, seed_beige, tuber_1})
           .Specials({sand})
           .LayTwo(SAND, {{To(2, 6), 3}, {To(3, 5), 4}, {4, 5}})
           .Collect({{opuntia, 6}, {seed_beige, 3}, {tuber_1, 6}})
           .MinScore(34 * L + 34);
     }},
    {JobId::Desert_50,
     [](Level& level, int L) {
       // Sand is the only goal, and it does grow with L: 8, 14 and 20 out of the 25 cells laid.
       level.Board(9, 7)
           .Tiles({opuntia, flower_red_2, seed_beige})
           .Specials({sand})
           .Lay(SAND, {{To(1, 5), To(2, 6)}})
           .Collect({{sand, 6 * L + 8}})
           .MinScore(44 * L + 44);
     }},
    // A fight, but shown as a plain level, and with no score to reach.
    {JobId::Desert_60,
     [](Level& level, int) {
       level.Board(9, 7)
           .Tiles({opuntia, seed_beige})
           .Specials({sand})
           .Fight()
           .AgainstNovices({s_mummy_1, n_cat_mummy_1, n_mouse_mummy_1});
     }},
    {JobId::Desert_70, [](Level& level, int L) { OpenDunes(level, L, opuntia); }},
    {JobId::Desert_80, [](Level& level, int L) { OpenDunes(level, L, opuntia); }},
    {JobId::Desert_90, [](Level& level, int L) { OpenDunes(level, L, opuntia); }},
    {JobId::Desert_100, [](Level& level, int L) { OpenDunes(level, L, coral_red); }},
};

}  // namespace fern::levels
