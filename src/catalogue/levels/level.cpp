/*
 * Builds a level through chained calls, each of which changes the job or its board and hands back
 * the builder. Board has to come first, since it replaces the whole plane and with it what earlier
 * calls put there. Calls that take areas reach their cells through Each. Collect, Expand and Fight
 * open a task, and And, AndTokens and Against add to the one opened last. RepeatedIds stands
 * apart: it searches the tables of definitions for an id that occurs twice.
 */
#include "catalogue/levels/level.h"

#include <fmt/ranges.h>

#include <map>
#include <stdexcept>

#include "battle/directions.h"
#include "catalogue/creatures/assets.h"
#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/job_precondition.h"

namespace fern::levels {
namespace {

Direction DirectionOf(char arrow) {
  switch (arrow) {
    case '<': return Direction::Left;
    case '>': return Direction::Right;
    case '^': return Direction::Up;
    case 'v': return Direction::Down;
    default: throw std::invalid_argument("a stream's course is written with < > ^ and v");
  }
}

}  // namespace

int Draw(int n) { return GameControl::GetRandom(n); }

std::string RepeatedIds(std::span<const RegionFile> files) {
  // A lookup takes the first definition of an id, so a later one is never played, and the id that it was copied to
  // stand for builds a bare job.
  std::map<JobId, std::vector<std::string>> placesOf;
  for (const RegionFile& file : files) {
    const Definitions& definitions = file.definitions;
    for (std::size_t at = 0; at < definitions.size(); ++at) {
      // The text names the definition before this one, so that the place can be found in a long
      // table. The third of a file may read "definition 3 of ... (after Jungle_20)", counted from
      // 1.
      const std::string before = at == 0 ? "the first" : "after " + NameOf(definitions[at - 1].id);
      placesOf[definitions[at].id].push_back(fmt::format("definition {} of {} ({})", at + 1, file.name, before));
    }
  }
  std::vector<std::string> faults;
  for (const auto& [id, places] : placesOf) {
    if (places.size() < 2) continue;
    faults.push_back(fmt::format("{} is defined {} times: {}", NameOf(id), places.size(), fmt::join(places, " and ")));
  }
  // An empty text means that no id is repeated, and the caller tests for just that.
  if (faults.empty()) return {};
  return fmt::format("{}. Only the first of each would be built: give each of the others the id of its own level",
                     fmt::join(faults, "; "));
}

// Both ends of a range count: columns 2 to 5 of one row are four cells. A cell that lies in two
// areas is changed twice.
template <typename Change>
Level& Level::Each(Areas areas, Change change) {
  for (const Area& area : areas) {
    for (int row = area.rows.first; row <= area.rows.last; ++row) {
      for (int col = area.cols.first; col <= area.cols.last; ++col) change(Coords{col, row});
    }
  }
  return *this;
}

Level& Level::Board(int rows, int cols, int screens) {
  plane_ = PlaneFactory::BuildEmptyPlane(rows, cols, screens);
  return *this;
}

Level& Level::Kind(JobType type) {
  job_.type = type;
  return *this;
}

Level& Level::Number(int number) {
  job_.number = number;
  return *this;
}

Level& Level::Picture(std::string path) {
  job_.strImgTop = std::move(path);
  return *this;
}

Level& Level::Rounds(int rounds) {
  job_.rounds = rounds;
  return *this;
}

Level& Level::MinScore(int score) {
  job_.minScore = score;
  return *this;
}

Level& Level::NeedsCreatureFrom(RegionId habitat) {
  job_.preconditions.push_back(
      std::make_shared<JobPreconditionRegion>(ConditionId::Equals, habitat, ConditionId::MoreThan, 0));
  return *this;
}

Level& Level::Tiles(Items items) {
  // A second call replaces the list and doesn't add to it; Materials and Specials work the same
  // way.
  plane_.itemIds = items;
  return *this;
}

Level& Level::Materials(Items items) {
  plane_.materialItemIds = items;
  return *this;
}

Level& Level::Specials(Items items) {
  plane_.specialItemIds = items;
  return *this;
}

Level& Level::Dynamic() {
  plane_.isDynamic = true;
  return *this;
}

Level& Level::Thickens() {
  plane_.maxLayers = 2;
  return *this;
}

Level& Level::Frost(PlaneEffectId effect) {
  AddOnce(plane_.planeEffectIds, effect);
  return *this;
}

Level& Level::Lay(CellMaterialId material, Areas areas) {
  return Each(areas, [&](Coords c) { plane_.Put(c.x, c.y, material); });
}

Level& Level::LayTwo(CellMaterialId material, Areas areas) {
  return Each(areas, [&](Coords c) { plane_.Put(c.x, c.y, material, 2); });
}

Level& Level::Ladder(CellMaterialId material, int col, int firstRow, int lastRow) {
  // Takes every second row: from 1 to 6 these are 1, 3 and 5, so lastRow itself can stay empty.
  for (int row = firstRow; row <= lastRow; row += 2) plane_.Put(col, row, material);
  return *this;
}

Level& Level::Pond(Areas areas) {
  // Only the ground is set; the rest of the cell stays as it was.
  return Each(areas, [&](Coords c) { plane_.board[c].underground = WATER; });
}

Level& Level::Seeds(Areas areas) {
  return Each(areas, [&](Coords c) { plane_.PutExpansiveMaterial(c.x, c.y, CellMaterialId::expand_1); });
}

Level& Level::Spring(CellMaterialId material, Areas areas) {
  const Cell spring = CellFactory::CreateCell(CellType::Spring, material, CellRefill::none, Direction::None);
  // The whole cell is replaced, so whatever was laid there earlier is lost. Sink does the same.
  return Each(areas, [&](Coords c) { plane_.board[c] = spring; });
}

Level& Level::Sink(CellMaterialId material, Areas areas) {
  return Each(areas, [&](Coords c) { plane_.board[c] = CellFactory::CreateSink(material); });
}

Level& Level::Mushrooms(Areas areas) {
  return Each(areas, [&](Coords c) { plane_.board[c].block.item = Assets::ItemOf(ItemId::mushroom_poison); });
}

Level& Level::Runes(RuneId rune, Areas areas) {
  return Each(areas, [&](Coords c) { plane_.board[c].block.rune = RuneFactory::MakeRune(rune); });
}

Level& Level::ScatterRunes(RuneId rune, int count) {
  plane_.randomRunes.emplace_back(rune, count);
  return *this;
}

Level& Level::Stream(CellMaterialId material, Coords source, std::string_view course, int restMoves) {
  Current(material, source, course, restMoves);
  // Current passes CellRefill::none for each cell of the course, so the source gets its refill
  // afterwards.
  plane_.board[source].refill = CellRefill::Random;
  return *this;
}

Level& Level::Current(CellMaterialId material, Coords start, std::string_view course, int restMoves) {
  Coords c = start;
  for (char arrow : course) {
    const Direction direction = DirectionOf(arrow);
    CellFactory::SetUnderground(plane_.board[c], material, CellRefill::none, direction, restMoves);
    // The step after the last arrow is taken but not used, so a course may end at the edge: "vv"
    // from {3, 1} sets {3, 1} and {3, 0}. One more arrow would index a cell off the board.
    c = c + StepOf(direction).value();
  }
  return *this;
}

Level& Level::Bugs(ItemId bug, int count) {
  plane_.bugTypes.push_back({.bugId = bug, .nMax = count, .nStart = count, .newChance = 100});
  return *this;
}

Level& Level::Unique(ItemId item, int count, std::vector<Coords> startCells) {
  plane_.uniqueItems.push_back(
      {.itemId = item, .start = count, .sameTime = count, .startCoords = std::move(startCells)});
  return *this;
}

Level& Level::Stones(int count, std::vector<Coords> startCells) {
  // Replaces any earlier list, which leaves stone_bright_2 as the only item to bring down.
  plane_.getDownItemIds = {ItemId::stone_bright_2};
  return Unique(ItemId::stone_bright_2, count, std::move(startCells));
}

Level& Level::Bury(Coords corner, int width, int height) { return Bury(corner, width, height, job_.regionId); }

Level& Level::Bury(Coords corner, int width, int height, RegionId region) {
  plane_.buriedTokens.emplace_back(region, CardFactory::RARITY_RANDOM, corner.x, corner.y, width, height);
  return *this;
}

Level& Level::Collect(TaskItems items) {
  job_.tasks.push_back(std::make_shared<TaskCollectExactly>());
  return And(items);
}

Level& Level::Expand(int cells) {
  // The empty Collect makes the task that the next lines turn into an expansion. Seeds lays the
  // same expand_1 that is set here, so the two must stay alike.
  Collect();
  LastTask().subType = TaskType::Expand;
  LastTask().p1ExpandCellType = CellMaterialId::expand_1;
  LastTask().targetCellsNumber = cells;
  return *this;
}

Level& Level::Fight(TaskType variant) {
  job_.tasks.push_back(std::make_shared<TaskFight>());
  LastTask().subType = variant;
  return *this;
}

Level& Level::FightForTiles(CellMaterialId user, CellMaterialId computer) {
  Fight(TaskType::FightTiles);
  LastTask().p1ExpandCellType = user;
  LastTask().p2ExpandCellType = computer;
  return *this;
}

Level& Level::And(TaskItems items) {
  LastTask().taskItems.insert(LastTask().taskItems.end(), items);
  return *this;
}

Level& Level::AndIf(bool wanted, TaskItem item) { return wanted ? And({item}) : *this; }

Level& Level::AndTokens(int count) {
  LastTask().tokensNeeded = count;
  return *this;
}

Level& Level::Against(const LineUp& easy, const LineUp& medium, const LineUp& hard,
                      const std::array<int, 3>& creatureLevels) {
  const std::array lineUps = {easy, medium, hard};
  // Level 0 takes the easy line-up with creatureLevels[0], 1 the medium and 2 the hard. Any other
  // level would read past the arrays, so the fight is left without opponents.
  if (job_.level < 0 || job_.level >= Count(lineUps)) return *this;
  return Field(lineUps[job_.level], creatureLevels[job_.level]);
}

Level& Level::AgainstNovices(const LineUp& lineUp) { return Field(lineUp, 1); }

Level& Level::Field(const LineUp& lineUp, int creatureLevel) {
  // The cast throws std::bad_cast when the last task isn't a TaskFight, so no Collect may come
  // between Fight and the call that adds opponents.
  dynamic_cast<TaskFight&>(LastTask()).AddOpponents({lineUp.begin(), lineUp.end()}, creatureLevel);
  return *this;
}

}  // namespace fern::levels
