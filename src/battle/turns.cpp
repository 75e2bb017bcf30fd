#include "battle/match3_sim.h"

#include <algorithm>

#include "core/lists.h"
#include "meta/game_control.h"
#include "meta/jobs_log.h"

namespace fern {
namespace {

bool IsOnLastTask(const Job& job) { return job.nActiveTask == Count(job.tasks) - 1; }

// The jobs log is written when the battle is settled, in one commit with the coins and experience that the win pays.
void RecordWin(Job& job) {
  if (!job.jobInfo) return;
  job.jobInfo->maxUnlockedLevel = std::max(job.jobInfo->maxUnlockedLevel, job.level);
  if (job.level == Game::MAX_JOB_LEVEL && job.jobInfo->maxScore < job.score) {
    job.jobInfo->maxScore = job.maxScore = job.score;
    job.record = true;
  }
}

}  // namespace

void Match3Sim::CheckTaskEnd() {
  subState = SubState::CheckingFinish;
  taskCompleted = job->ActiveTaskCompleted(team);
  if (job->fightJustCompleted) {
    team.incFights();
    if (job->winner == PLAYER1) team.IncWins();
    if (job->winner == PLAYER2) gameState = GameState::Completed;
  }

  if (!taskCompleted || !job->taskJustCompleted) return;
  if (IsOnLastTask(*job)) job->allTasksCompleted = true;
  // The move that did it is about to be counted, so the next task needs a second round.
  if (job->roundsLeft >= 2 && !job->allTasksCompleted) {
    rend->WriteMessageCenter("COMPLETED");
    subState = SubState::TaskFinished;
  }
}

void Match3Sim::CheckFinish() {
  if (const auto* fight = dynamic_cast<const TaskFight*>(activeTask)) {
    const int winner = fight->GetWinner(team);
    // Knocking the opponents out does not win a race: the user must lead it too.
    if (winner == NONE || (winner == PLAYER1 && fight->IsRace() && !fight->UserLeads())) PassTurn();
  } else {
    --job->roundsLeft;
    nMatchesInTurn = 0;
  }
  firstMove = false;
  if (job->roundsLeft < 1 || job->IsWon()) EndBattle();
  subState = SubState::FinishMove;
}

// A round of a fight is a move by each side.
void Match3Sim::PassTurn() {
  activePlayer = nextPlayer;
  nextPlayer = InactivePlayer();
  turn = (turn + 1) % 2;
  if (turn == 0 && !firstMove) --job->roundsLeft;
  nMatchesInTurn = 0;
}

bool Match3Sim::HasMoreKOs() const { return job->type == JobType::fight_ko && p2KOs > p1KOs; }

void Match3Sim::EndBattle() {
  // NOLINTNEXTLINE(*.CallAndMessage): the analyser takes a task that is no fight for no task at all.
  const bool leadsRace = activeTask->IsRace() && activeTask->UserLeads();
  if ((IsOnLastTask(*job) && HasMoreKOs()) || activeTask->type == TaskType::Collect || leadsRace) {
    job->allTasksCompleted = true;
  }
  if (job->IsWon()) RecordWin(*job);
  gameState = GameState::Completed;
}

}  // namespace fern
