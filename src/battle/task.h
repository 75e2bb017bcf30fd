#pragma once

#include <vector>

#include "battle/team.h"
#include "core/item_id.h"

namespace fern {

FERN_ENUM(TaskType, None, Expand, Collect, CollectExactly, CollectPattern, Craft, Fight, FightCollect, fight_ko,
          FightTiles, GetDown, Match, Move);

struct TaskItem {
  ItemId itemId = ItemId::None;
  int needed = 0;
  CellMaterialId insideOf = CellMaterialId::none;  // When set, only items taken from inside it count.
  int have = 0;
  bool sameTime = false;

  bool operator==(const TaskItem&) const = default;
};

// One objective of a job.
struct Task {
  virtual ~Task() = default;

  TaskType type = TaskType::None;
  TaskType subType = TaskType::None;
  std::vector<TaskItem> taskItems;
  std::vector<TaskItem> forbiddenItems;  // Collecting `needed` of one ends the battle.
  int tokensNeeded = 0;
  int tokensHave = 0;
  int nPlayers = 1;
  // The undergrounds that mark each side's cells.
  CellMaterialId p1ExpandCellType = CellMaterialId::none;
  CellMaterialId p2ExpandCellType = CellMaterialId::none;
  // Each side's count in a race, or of expanded cells.
  int player1Items = 0;
  int player2Items = 0;
  int targetCellsNumber = 0;

  // `team` is the user's.
  virtual bool Completed(const Team& team) const;
  void Reset();

  bool HasAllItems() const;
  bool IsRace() const { return subType == TaskType::FightCollect || subType == TaskType::FightTiles; }
  bool UserLeads() const { return player1Items > player2Items; }
};

struct TaskCollectExactly : Task {
  TaskCollectExactly() { type = TaskType::CollectExactly; }

  bool Completed(const Team& team) const override;
};

struct TaskFight : Task {
  TaskFight();

  Team opponents;

  bool Completed(const Team& team) const override;
  // 1 when the opponents' front is down, else 2 when the user's is, else 0.
  int GetWinner(const Team& team) const;
  // Fields the cards centre, left, right, each in a colour of its own; `CardId::none` leaves a slot empty.
  void AddOpponents(const std::vector<CardId>& cardIds, int level = 1);
};

// To make a number of matches of one size. No level asks for it yet.
struct TaskMatch : Task {
  int matchn = 0;
  int needed = 0;
  int have = 0;
};

}  // namespace fern
