/*
 * Builds the defined levels through JobFactory and checks that each can be won with what its board
 * holds. GetJob makes a job from an id and a difficulty; the job owns a plane and its tasks, and
 * the helpers below compare the two. Further tests walk the missions by GetNextJob, try ids that
 * have no definition or no region, and pin down details of two forest levels. The check for
 * repeated ids works on small definition lists of its own and needs no game.
 */
#include <gmock/gmock.h>

#include <map>

#include "catalogue/creatures/assets.h"
#include "catalogue/levels/job_factory.h"
#include "catalogue/levels/level.h"
#include "core/lists.h"
#include "meta/missions.h"
#include "support/fresh_game.h"

namespace fern {
namespace {

using Levels = FreshGame;
using JobFactory::GetJob;

// How many of the item the level starts with, if it is of a kind that never refills.
std::optional<int> Supply(const Plane& plane, ItemId item) {
  // A unique item is looked for before a bug, and the first match decides; amounts are not added
  // up. An empty result means that the item is of neither kind, which differs from a supply of 0:
  // with 0 the caller still compares, and a need of 1 fails.
  for (const UniqueItem& unique : plane.uniqueItems) {
    if (unique.itemId == item) return unique.start;
  }
  for (const BugType& bug : plane.bugTypes) {
    if (bug.bugId == item) return bug.nStart;
  }
  return std::nullopt;
}

void ExpectTokensCovered(const Plane& plane) {
  for (const BuriedToken& token : plane.buriedTokens) {
    // Both ranges stop before their end, so a token at (2, 3) that is 2 wide and 1 high checks the
    // cells (2, 3) and (3, 3). Each needs at least one layer, or part of the token would lie open
    // from the start.
    for (int y = token.y; y < token.y + token.height; ++y) {
      for (int x = token.x; x < token.x + token.width; ++x) EXPECT_GT(plane.At({x, y}).layers, 0);
    }
  }
}

void ExpectAttainable(const Task& task, const Plane& plane) {
  EXPECT_LE(task.tokensNeeded, Count(plane.buriedTokens));
  for (const TaskItem& item : task.taskItems) {
    if (const std::optional<int> supply = Supply(plane, item.itemId)) {
      EXPECT_LE(item.needed, *supply) << item.itemId;
    } else {
      // Without a fixed supply there is no number to compare, so it is enough that the board lists
      // the item in one of these three places.
      EXPECT_TRUE(Contains(plane.itemIds, item.itemId) || Contains(plane.materialItemIds, item.itemId) ||
                  Contains(plane.specialItemIds, item.itemId))
          << item.itemId;
    }
  }
  // The pointer form of dynamic_cast gives null for tasks of another kind, which skips the checks
  // on opponents.
  if (const auto* fight = dynamic_cast<const TaskFight*>(&task)) {
    EXPECT_FALSE(fight->opponents.Front().empty());
    EXPECT_EQ(fight->opponents.GetColorIds().size(), fight->opponents.Front().size());
  }
}

TEST_F(Levels, EveryDefinitionBuildsAndAsksForNoMoreThanItPlaces) {
  std::map<RegionId, int> perRegion;
  for (JobId id : JobFactory::DefinedJobs()) {
    // Counted outside the loop over difficulties, so a job adds one to its region and not three.
    ++perRegion[GetJob(id, 0)->regionId];
    for (int level = 0; level <= 2; ++level) {
      // The helpers report failures from their own lines; this trace adds the job and difficulty
      // to each message.
      SCOPED_TRACE(NameOf(id) + " at " + std::to_string(level));
      const auto job = GetJob(id, level);
      // Fatal, unlike the other checks: it ends the whole test at the first job without tasks.
      ASSERT_FALSE(job->tasks.empty());
      for (ItemId tile : job->plane.itemIds) EXPECT_TRUE(Assets::ItemBook().contains(tile)) << tile;
      ExpectTokensCovered(job->plane);
      for (const auto& task : job->tasks) ExpectAttainable(*task, job->plane);
    }
  }
  using enum RegionId;
  // The maps must be equal, so adding or removing a definition means changing its region's number
  // here.
  EXPECT_EQ(perRegion, (std::map<RegionId, int>{
                           {forest, 41}, {arid, 42}, {jungle, 41}, {swamp, 40}, {cold, 40}, {pole, 42}, {desert, 10}}));
}

TEST_F(Levels, AMissionIsWalkedInOrderAtOneDifficulty) {
  using enum MissionId;
  for (MissionId mission : {forest, arid, jungle, swamp, cold, pole, desert}) {
    const std::vector<JobId> ids = MissionFactory::GetMission(mission).jobsIds;
    int walked = 0;
    for (auto job = GetJob(ids.front(), 1); job; job = JobFactory::GetNextJob(*job)) {
      // Incremented before the comparison, so the first job must be number 1 and each later one
      // must follow without a gap.
      EXPECT_EQ(job->number, ++walked);
      EXPECT_EQ(job->level, 1);
    }
    // Catches a walk that ends too early, which the checks inside the loop cannot notice.
    EXPECT_EQ(walked, Count(ids)) << mission;
  }
  EXPECT_EQ(JobFactory::GetNextJob(*GetJob(JobId::Forest_420, 0)), nullptr);
}

TEST_F(Levels, IdsWithoutADefinitionAreBareAndThoseWithoutARegionFail) {
  // An id whose region is known but which has no definition gives an empty job, not null and not
  // an exception.
  const auto bare = GetJob(JobId::Desert_200, 0);
  EXPECT_EQ(bare->number, 0);
  EXPECT_EQ(bare->plane.cols, 0);
  EXPECT_TRUE(bare->tasks.empty());
  for (JobId id : {JobId::CraftingRoom_001, JobId::MountainsPurple_001, JobId::Beach_10, JobId::Undersea_10,
                   JobId::Valley_Stream_10}) {
    EXPECT_THROW(GetJob(id, 0), std::invalid_argument) << id;
  }
  // The number is available even for an id of the crafting room, whose first job GetJob refuses to
  // build. A value that is no JobId at all gives -1.
  EXPECT_EQ(JobFactory::GetJobIdNumber(JobId::CraftingRoom_003), 3);
  EXPECT_EQ(JobFactory::GetJobIdNumber(static_cast<JobId>(12345)), -1);
}

TEST(LevelIds, AnIdDefinedTwiceIsNamedWithWhereEachDefinitionStands) {
  using namespace levels;
  using enum JobId;
  const auto plain = [](Level& level, int) { level.Board(8, 8).Collect(); };
  const Definitions forest = {{Forest_10, plain}, {Forest_30, plain}, {Forest_20, plain}, {Forest_30, plain}};
  // Copied from the forest, and its id left as it was.
  const Definitions arid = {{Forest_20, plain}, {arid_20, plain}};
  // Positions in the message count from 1, and the definition before each is named as well.
  // Forest_10 and arid_20 occur once and are left out.
  EXPECT_EQ(RepeatedIds(std::array{RegionFile{"forest_levels.cpp", forest}, RegionFile{"arid_levels.cpp", arid}}),
            "Forest_20 is defined 2 times: definition 3 of forest_levels.cpp (after Forest_30) and definition 1 of "
            "arid_levels.cpp (the first); Forest_30 is defined 2 times: definition 2 of forest_levels.cpp (after "
            "Forest_10) and definition 4 of forest_levels.cpp (after Forest_20). Only the first of each would be "
            "built: give each of the others the id of its own level");

  // Keeps Forest_10, Forest_30 and Forest_20, and below only arid_20, so no id is left twice and
  // the message is empty.
  const Definitions forestOnce(forest.begin(), forest.begin() + 3);
  const Definitions aridOnce(arid.begin() + 1, arid.end());
  EXPECT_EQ(
      RepeatedIds(std::array{RegionFile{"forest_levels.cpp", forestOnce}, RegionFile{"arid_levels.cpp", aridOnce}}),
      "");
}

TEST_F(Levels, AStreamFollowsItsArrowsAndRefillsOnlyAtItsSource) {
  // Copies the plane, because the job that GetJob returns is gone at the end of this statement.
  const Plane plane = GetJob(JobId::Forest_100, 0)->plane;
  // Cells are addressed as {x, y}: the stream's source is in column 0 of row 3, and its neighbour
  // in column 1 must not refill.
  EXPECT_EQ(plane.At({0, 3}).refill, CellRefill::Random);
  EXPECT_EQ(plane.At({1, 3}).refill, CellRefill::none);
  EXPECT_EQ(plane.At({2, 3}).movement, Direction::Up);
  EXPECT_EQ(plane.At({3, 3}).type, CellType::Unmoving);
  EXPECT_EQ(plane.At({5, 4}).movement, Direction::Down);
  EXPECT_EQ(plane.FreeWater(), 10);
}

TEST_F(Levels, OpponentsAreListedCentreLeftRight) {
  // The job is kept in a variable because `opponents` refers into one of its tasks.
  const auto job = GetJob(JobId::Forest_200, 0);
  const Team& opponents = dynamic_cast<TaskFight&>(*job->tasks[0]).opponents;
  // A place without an opponent is null and keeps its slot, so left and right do not move up.
  EXPECT_EQ(opponents.creatures[Team::CENTER], nullptr);
  EXPECT_EQ(opponents.creatures[Team::LEFT]->cardId, CardId::n_badger_1);
  EXPECT_EQ(opponents.creatures[Team::RIGHT]->GetLevel(), 10);
}

}  // namespace
}  // namespace fern
