#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/plane.h"
#include "battle/rewards.h"
#include "battle/task.h"
#include "core/color.h"

namespace fern {

struct JobInfo;
struct JobPrecondition;

FERN_ENUM(JobType, None, Timed, NoTime, Tutorial, Catch, Collect, Expand, fight_ko, fight_collect, fight_tiles, Find,
          GetDown, MakeRecipe, ThreeTasks, TwoTasks, Unbury);
FERN_ENUM(ActionType, None, CatchBug, CatchUnique, Chain, Line, Match, Square4, GrabAll, RemoveLayer);
FERN_ENUM(GameType, Falling, Chains, ChainsWithCollector, Match3, Appearing);

// One level at one difficulty, and how it is going.
struct Job {
  static constexpr int DEFAULT_JOB_ROUNDS = 11;

  // Throws std::invalid_argument for an id whose name starts with no region.
  Job(JobId id, int level);

  JobId id;
  int level;       // The difficulty, 0 to 2.
  int number = 0;  // Its place in the mission.
  RegionId regionId;
  MissionId missionId;
  std::string strImgTop;
  std::string strImgBackground;
  std::string strImgBottom;
  Color colorSq1;
  Color colorSq2;
  Plane plane;  // A job without a definition has no columns.
  JobType type = JobType::None;
  std::shared_ptr<JobInfo> jobInfo;  // The player's record of it; null while it is not open.
  bool abilitiesAllowed = true;
  int rounds = DEFAULT_JOB_ROUNDS;
  int roundsLeft = 0;
  GameType gameType = GameType::Match3;
  bool gravity = true;
  std::vector<std::shared_ptr<Task>> tasks;  // Played one after the other.
  std::vector<std::shared_ptr<JobPrecondition>> preconditions;
  std::vector<GameReward> rewards;

  int winner = 0;  // Of the active task's fight: 0 nobody yet, 1 the user, 2 the computer.
  int nActiveTask = -1;
  int nLastCompletedTask = 0;
  bool allTasksCompleted = false;
  bool taskJustCompleted = false;
  bool fightJustCompleted = false;
  int minScore = 0;
  int score = 0;
  int coins = 0;
  int maxScore = 0;
  bool record = false;

  bool HasFight() const;
  bool IsWon() const { return allTasksCompleted && score >= minScore; }

  void ResetTasks();
  // Null after the last task, which also sets `allTasksCompleted`.
  Task* NextTask();
  // The check at the end of a move. It also works out `winner` and the two "just completed" flags.
  bool ActiveTaskCompleted(const Team& team);

  static int GetPoints(ActionType type, int nBlocks, int matches);
  void IncreaseScore(ActionType type, int nBlocks, int nMatch) { score += GetPoints(type, nBlocks, nMatch); }
  // One point for a layer, a bug or a unique item.
  void IncreaseScore(ActionType type);
  void AddCoins(int c) { coins += c; }
};

}  // namespace fern
