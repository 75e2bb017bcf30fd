#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/job.h"

// The vocabulary that levels are written in.
namespace fern::levels {

// One column or row, or a run of them made with To(first, last).
struct Span {
  Span(int only) : first(only), last(only) {}
  Span(int first, int last) : first(first), last(last) {}

  int first;
  int last;
};

inline Span To(int first, int last) { return {first, last}; }

// Cells as {column, row}, counted from the lower left corner of the whole board: {3, 4}, {To(0, 7), 2}.
struct Area {
  Span cols;
  Span rows;
};
using Areas = std::initializer_list<Area>;
using Items = std::initializer_list<ItemId>;
using TaskItems = std::initializer_list<TaskItem>;

// Centre, left, right.
using LineUp = std::array<CardId, 3>;
constexpr CardId NOBODY = CardId::none;

// For the start cells of unique items.
constexpr int ANY_COLUMN = UniqueItem::ANY_COLUMN;
constexpr int TOP_ROW = UniqueItem::TOP_ROWS;

constexpr CellMaterialId DRIED_MUD = CellMaterialId::dried_mud;
constexpr CellMaterialId GOO = CellMaterialId::goo;
constexpr CellMaterialId ICE = CellMaterialId::ice;
constexpr CellMaterialId LEAVES = CellMaterialId::leaves;
constexpr CellMaterialId MUD = CellMaterialId::mud;
constexpr CellMaterialId ROCK = CellMaterialId::rock;
constexpr CellMaterialId ROCK_GRANITE = CellMaterialId::rock_granite;
constexpr CellMaterialId ROCK_JUNGLE = CellMaterialId::rock_jungle;
constexpr CellMaterialId ROCK_SWAMP = CellMaterialId::rock_swamp;
constexpr CellMaterialId SAND = CellMaterialId::sand;
constexpr CellMaterialId SNOW = CellMaterialId::snow;
constexpr CellMaterialId SNOW_ICE = CellMaterialId::snow_ice;
constexpr CellMaterialId SPIDERWEB = CellMaterialId::spiderweb;
constexpr CellMaterialId THORNS = CellMaterialId::thorns;
constexpr CellMaterialId WATER = CellMaterialId::water;

// A value for each difficulty, where no formula fits.
inline int ByLevel(int L, int easy, int medium, int hard) { return L == 0 ? easy : L == 1 ? medium : hard; }

// A draw from 0 to n - 1, made while the level is built. Two may share a pair of braces, which fix their order.
int Draw(int n);

// Fills in one job. Start with Board; the rest can come in any order, and later cells overwrite earlier ones.
class Level {
 public:
  explicit Level(Job& job) : job_(job), plane_(job.plane) {}

  Level& Board(int rows, int cols, int screens = 1);
  // What the map and the briefing call it. Some rules depend on it as well.
  Level& Kind(JobType type);
  // Only for a level that lies on no mission; the others are numbered by their id.
  Level& Number(int number);
  Level& Picture(std::string path);
  Level& Rounds(int rounds);
  Level& MinScore(int score);
  // The team must have a creature from there.
  Level& NeedsCreatureFrom(RegionId habitat);

  // What falls.
  Level& Tiles(Items items);
  // What the where-to-find lists say is here, besides the tiles.
  Level& Materials(Items items);
  Level& Specials(Items items);

  // Lets springs, streams and frost act after each move.
  Level& Dynamic();
  // Lets what spreads grow two layers thick.
  Level& Thickens();
  // Freezes one or two cells after each move.
  Level& Frost(PlaneEffectId effect);

  Level& Lay(CellMaterialId material, Areas areas);
  Level& LayTwo(CellMaterialId material, Areas areas);
  // One layer on every other row, from `firstRow` up to `lastRow`.
  Level& Ladder(CellMaterialId material, int col, int firstRow, int lastRow);
  Level& Pond(Areas areas);
  // The cells that an expand task grows from.
  Level& Seeds(Areas areas);
  Level& Spring(CellMaterialId material, Areas areas);
  Level& Sink(CellMaterialId material, Areas areas);
  Level& Mushrooms(Areas areas);
  Level& Runes(RuneId rune, Areas areas);
  Level& ScatterRunes(RuneId rune, int count);

  // A stream that refills at its source. `course` has an arrow (< > ^ v) for each cell, which leads to the next;
  // the stream rests `restMoves` between two pushes.
  Level& Stream(CellMaterialId material, Coords source, std::string_view course, int restMoves = 0);
  // The same without a source.
  Level& Current(CellMaterialId material, Coords start, std::string_view course, int restMoves = 0);

  Level& Bugs(ItemId bug, int count);
  // Without start cells they start anywhere in the top row.
  Level& Unique(ItemId item, int count, std::vector<Coords> startCells = {});
  // Stones to bring down to the bottom row.
  Level& Stones(int count, std::vector<Coords> startCells = {});
  // A token under a rectangle, its corner counted from the window's bottom row.
  Level& Bury(Coords corner, int width, int height);
  Level& Bury(Coords corner, int width, int height, RegionId region);

  // Each of these starts a task.
  Level& Collect(TaskItems items = {});
  Level& Expand(int cells);
  Level& Fight(TaskType variant = TaskType::None);
  Level& FightForTiles(CellMaterialId user = CellMaterialId::expand_1,
                       CellMaterialId computer = CellMaterialId::expand_2);

  // These add to the task last started.
  Level& And(TaskItems items);
  Level& AndIf(bool wanted, TaskItem item);
  Level& AndTokens(int count);
  // A line-up and its creatures' level for each difficulty.
  Level& Against(const LineUp& easy, const LineUp& medium, const LineUp& hard,
                 const std::array<int, 3>& creatureLevels = {10, 20, 30});
  // The same first-level creatures at every difficulty.
  Level& AgainstNovices(const LineUp& lineUp);

 private:
  template <typename Change>
  Level& Each(Areas areas, Change change);
  Task& LastTask() { return *job_.tasks.back(); }
  Level& Field(const LineUp& lineUp, int creatureLevel);

  Job& job_;
  Plane& plane_;
};

struct Definition {
  JobId id;
  // `L` is the difficulty: 0, 1 or 2.
  void (*build)(Level& level, int L);
};
using Definitions = std::vector<Definition>;

// A file of definitions, by the name that a message gives it.
struct RegionFile {
  std::string_view name;
  const Definitions& definitions;
};

// Names each id that is defined more than once and where each of its definitions stands; empty when there is none.
std::string RepeatedIds(std::span<const RegionFile> files);

extern const Definitions FOREST_LEVELS;
extern const Definitions ARID_LEVELS;
extern const Definitions JUNGLE_LEVELS;
extern const Definitions SWAMP_LEVELS;
extern const Definitions COLD_LEVELS;
extern const Definitions POLE_LEVELS;
extern const Definitions DESERT_LEVELS;

}  // namespace fern::levels
