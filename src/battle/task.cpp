/*
 * Decides when a task is complete and fields the opponents of a fight. The base version never
 * completes; collecting and fighting tasks combine HasAllItems with conditions of their own.
 */
#include "battle/task.h"

#include <algorithm>

#include "catalogue/creatures/card_factory.h"

namespace fern {

bool Task::Completed(const Team&) const { return false; }

void Task::Reset() {
  for (TaskItem& item : taskItems) item.have = 0;
  tokensHave = 0;
}

bool Task::HasAllItems() const {
  // True for an empty list, so a task without items rests on its other conditions.
  return std::ranges::all_of(taskItems, [](const TaskItem& item) { return item.have >= item.needed; });
}

bool TaskCollectExactly::Completed(const Team&) const {
  // A target of 0 or less switches the cell condition off.
  return HasAllItems() && (targetCellsNumber <= 0 || player1Items >= targetCellsNumber) && tokensHave >= tokensNeeded;
}

TaskFight::TaskFight() {
  type = TaskType::Fight;
  nPlayers = 2;
}

bool TaskFight::Completed(const Team& team) const {
  return HasAllItems() && GetWinner(team) == 1 && (!IsRace() || UserLeads());
}

int TaskFight::GetWinner(const Team& team) const {
  // The opponents are checked first, so when both fronts stand at 0 MP the user wins. A fight with
  // no opponents fielded also gives 1.
  if (opponents.GetMP() == 0) return 1;
  return team.GetMP() == 0 ? 2 : 0;
}

void TaskFight::AddOpponents(const std::vector<CardId>& cardIds, int level) {
  constexpr PositionId SIDES[] = {PositionId::center, PositionId::left, PositionId::right};
  std::set<ColorId> usedColors;
  // Cards past the third are ignored.
  for (size_t i = 0; i < std::min(cardIds.size(), std::size(SIDES)); ++i) {
    if (cardIds[i] == CardId::none) continue;
    const CreaturePtr opponent = CardFactory::GetOpponent(cardIds[i], usedColors, level, SIDES[i]);
    // Recorded after each draw so that the next call knows which colours are taken.
    usedColors.insert(opponent->GetColor());
    opponents.creatures[Team::SlotOf(SIDES[i])] = opponent;
  }
}

}  // namespace fern
