/*
 * Builds a job from its id and the player's log, and leads it through its tasks. NextTask moves
 * nActiveTask on, and ActiveTaskCompleted judges the task it points at. That check needs an active
 * task: before the first NextTask the index is -1 and tasks.at throws.
 */
#include "battle/job.h"

#include <algorithm>

#include "catalogue/levels/job_factory.h"
#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"
#include "meta/regions.h"

namespace fern {
namespace {

constexpr int SMALLEST_SCORING_MATCH = 3;
constexpr int LARGEST_SCORING_MATCH = 8;

}  // namespace

Job::Job(JobId id, int level)
    : id(id), level(level), regionId(RegionFactory::GetRegionId(id)), missionId(JobFactory::GetMissionId(id)) {
  if (GameControl::jobsLog) jobInfo = GameControl::jobsLog->Find(id);
  if (jobInfo) maxScore = jobInfo->maxScore;
}

bool Job::HasFight() const {
  return std::ranges::any_of(tasks, [](const auto& task) { return task->type == TaskType::Fight; });
}

void Job::ResetTasks() {
  for (const auto& task : tasks) task->Reset();
  nActiveTask = -1;
  // Must lie below the first index, or finishing task 0 would not count as just completed.
  nLastCompletedTask = -1;
  allTasksCompleted = false;
}

Task* Job::NextTask() {
  // After the last task the index stays where it is, so further calls return null again.
  if (nActiveTask + 1 < Count(tasks)) return tasks[++nActiveTask].get();
  allTasksCompleted = true;
  return nullptr;
}

bool Job::ActiveTaskCompleted(const Team& team) {
  const Task& task = *tasks.at(nActiveTask);

  fightJustCompleted = false;
  if (const auto* fight = dynamic_cast<const TaskFight*>(&task)) {
    const int decided = fight->GetWinner(team);
    // Knocking out the opponents does not win a race that the user is not leading.
    const bool counts = decided != 1 || !fight->IsRace() || fight->UserLeads();
    // The flag rises only when the verdict changes to a winner, so checking a won fight again does
    // not report it twice. A verdict that does not count leaves `winner` as it was.
    if (decided != winner && counts) {
      winner = decided;
      fightJustCompleted = decided != 0;
    }
  }

  const bool completed = task.Completed(team);
  taskJustCompleted = completed && nLastCompletedTask < nActiveTask;
  if (taskJustCompleted) nLastCompletedTask = nActiveTask;
  return completed;
}

// A `matches` of 0 counts as 1, which suits callers without a chain. A match of 4 that comes
// second in its turn gives 4 * 2 = 8 points.
int Job::GetPoints(ActionType type, int nBlocks, int matches) {
  const int points = nBlocks * std::max(1, matches);
  switch (type) {
    case ActionType::Match: return nBlocks >= SMALLEST_SCORING_MATCH && nBlocks <= LARGEST_SCORING_MATCH ? points : 0;
    case ActionType::Line:
    case ActionType::Square4:
    case ActionType::GrabAll: return points;
    default: return 0;
  }
}

void Job::IncreaseScore(ActionType type) {
  if (type == ActionType::RemoveLayer || type == ActionType::CatchBug || type == ActionType::CatchUnique) ++score;
}

}  // namespace fern
