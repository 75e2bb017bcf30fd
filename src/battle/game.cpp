/*
 * Sets up a battle, moves it from task to task, keeps mana and MP, and pays out at the end. Reset
 * takes up a job and its first task through GetNextTask, which points `opponents` at a fight's
 * team; TeamOf relies on that for the computer's side. `plane` points into the job, so it has to
 * be set again whenever `job` is replaced.
 */
#include "battle/game.h"

#include <algorithm>

#include "meta/den.h"
#include "meta/game_control.h"

namespace fern {
namespace {

// A plain collect task pays for every item, an exact one for those beyond its need.
int CoinsForItems(const Job& job, const RewardCoinsPerItem& reward) {
  int coins = 0;
  for (const auto& task : job.tasks) {
    for (const TaskItem& item : task->taskItems) {
      const auto price = reward.coinsPerItem.find(item.itemId);
      if (price == reward.coinsPerItem.end()) continue;
      // With 13 items held, 10 needed and a price of 2, Collect pays 26 and CollectExactly 6.
      if (task->type == TaskType::Collect) coins += price->second * item.have;
      if (task->type == TaskType::CollectExactly) coins += price->second * std::max(0, item.have - item.needed);
    }
  }
  return coins;
}

void GetReady(const Team& team) {
  team.WakeUp();
  team.ApplyHabitatHandicap();
  // The refill comes last because the handicap changes the maximum MP.
  team.RefillMp();
}

}  // namespace

void Game::Reset(std::shared_ptr<Job> newJob) {
  job = std::move(newJob);
  plane = &job->plane;
  job->score = 0;
  job->record = false;
  job->roundsLeft = job->rounds;
  // The team has to be ready before the first task is taken up, since a fight applies the
  // opponents' abilities to it and compares speeds.
  ResetTeam();
  job->ResetTasks();
  if (!GetNextTask()) throw std::invalid_argument(NameOf(job->id) + " has no task");

  if (activeTask->type == TaskType::Craft) {
    gameState = GameState::Running;
  } else {
    gameState = plane->row0 > 0 ? GameState::Scroll : GameState::ApplyPregameAbilities;
  }
}

void Game::ResetTeam() {
  team = GameControl::den->GetTeam(RegionId::forest);
  GetReady(team);
}

bool Game::GetNextTask() {
  Task* next = job->NextTask();
  if (!next) return false;
  activeTask = next;
  if (auto* fight = dynamic_cast<TaskFight*>(next)) {
    opponents = &fight->opponents;
    p2KOs = 0;
    GetReady(*opponents);
    // Applied before the starting player is chosen, so that a change of speed would count in that
    // choice.
    opponents->ApplyOpponentAbilities(team);
    activePlayer = GetStartingPlayer();
    nextPlayer = InactivePlayer();
  }
  return true;
}

int Game::GetStartingPlayer() const {
  return opponents->GetFirstLineSpeed() < team.GetFirstLineSpeed() ? PLAYER1 : PLAYER2;
}

void Game::AddMana(int player, float amount) {
  float& mana = player == PLAYER1 ? p1Mana : p2Mana;
  // The computer's cap is 0 by default, so its mana stays at 0 whatever is added.
  mana = std::clamp(mana + amount, 0.0f, player == PLAYER1 ? p1MaxMana : p2MaxMana);
}

void Game::CheckAbilityManaGain(ColorId colorId, int gain) {
  if (colorId == ColorId::none || !TeamOf(activePlayer).HasColor(colorId)) return;
  AddMana(static_cast<float>(gain));
  rend->ResetAbilities();
}

void Game::ChangeMP(Seat seat, int change, AttributeChangeReasonId reason) {
  TeamOf(seat.player).creatures[seat.slot]->ChangeMP(change);
  // Shows the change asked for, not the one that took effect: a hit of 30 on a creature with 10 MP
  // shows -30 although only 10 are lost.
  rend->ShowAttributeChange(seat, {AttributeId::mp, reason, static_cast<float>(change)});
}

void Game::DecreaseMP() {
  const auto drain = static_cast<float>(Team::MoveDrain(job->level));
  for (int slot : TeamOf(activePlayer).DecreaseMP(job->level)) {
    rend->ShowAttributeChange({activePlayer, slot}, {AttributeId::mp, AttributeChangeReasonId::move, drain});
  }
}

void Game::Finish() {
  if (job->IsWon()) {
    score.xp = job->level + 1;
    for (const GameReward& reward : job->rewards) {
      // Coins are booked before the log is saved below. A lost battle skips the rewards but is
      // still saved and finished.
      if (const auto* money = std::get_if<RewardMoney>(&reward)) job->AddCoins(money->coins);
      if (const auto* perItem = std::get_if<RewardCoinsPerItem>(&reward)) job->AddCoins(CoinsForItems(*job, *perItem));
    }
  }
  GameControl::SaveJobsLog();
  gameState = GameState::Finished;
}

}  // namespace fern
