#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/ability_manager.h"
#include "battle/battle_view.h"
#include "battle/bugs.h"
#include "battle/match3_sim.h"
#include "meta/settle_battle.h"

namespace fern {

// Plays one battle from its opening to its result. A step that takes time is planned here, shown by the view, and
// committed here once the view has finished, so a battle comes out the same whoever watches it.
class BattleFlow {
 public:
  // The most steps that one move may take. The longest moves of the jobs take under two hundred; one that goes round
  // more has met a gap in the rules, and is ended with the board as it stands rather than spin for ever.
  static constexpr int MAX_STEPS_A_MOVE = 2000;

  // The view must outlive the flow.
  explicit BattleFlow(std::shared_ptr<Match3Sim> game, BattleView& view = BattleView::None());
  ~BattleFlow();
  BattleFlow(const BattleFlow&) = delete;
  BattleFlow& operator=(const BattleFlow&) = delete;

  // One tick's work. False when there was none, because the view is busy, a command is awaited or it is all over.
  bool Step();

  // The player's commands. One that comes at the wrong moment is ignored, and returns false.
  // A swap that the rules do not allow is taken too: it shakes and costs nothing.
  bool Swap(PossibleMove move);
  // Dismisses the notice that a task is done or that no move is left.
  bool Acknowledge();
  bool StartHint();
  bool EndHint();

  // Whether it is the user's turn to swap or to use an ability.
  bool AwaitsMove() const;
  bool AwaitsAcknowledgement() const;
  // Whether no step has left work behind, as it must be between two moves.
  bool IsAtRest() const;
  // Set once the battle is over and settled.
  const std::optional<BattleResult>& Result() const { return result_; }
  // The moves of this battle that went round and were ended, and the step at which the last of them was.
  int MovesGoneRound() const { return movesGoneRound_; }
  std::optional<SubState> WentRoundIn() const { return wentRoundIn_; }

  Match3Sim& GetGame() const { return game_; }
  BattleView& GetView() const { return view_; }
  Bugs& GetBugs() { return bugs_; }
  const Bugs& GetBugs() const { return bugs_; }
  // Takes the commands that use an ability.
  AbilityManager& GetAbilities() { return abilities_; }
  const AbilityManager& GetAbilities() const { return abilities_; }

  // Holds the battle until the view has finished what it was just told to show, and then runs `commit`.
  void AfterShow(std::function<void()> commit);

 private:
  bool StepPhase();
  bool StepMove();
  bool AwaitsCommand() const;
  void EndMoveGoneRound();
  void Go(SubState next) { game_.subState = next; }

  void InitRound();
  void CheckBugs();
  void CheckMoves();
  void CheckSwap();
  void StartSwap();
  void Reshuffle();
  void Matching();
  void Removing();
  void LaunchFlights();
  void LookForHoles();
  void LookForSideFalls();
  void CheckReachedBottom();
  void ActivateSinks();
  void CheckKOs();
  void BringBackups();
  void EnterBackup(Seat seat);
  void ResumeAfterBackups();
  void CheckAutomaticMoves();
  void StartMovingBoard();
  void GetNextTask();
  bool HasRemovalWork() const;

  std::shared_ptr<Match3Sim> owned_;
  Match3Sim& game_;
  BattleView& view_;
  Bugs bugs_;
  AbilityManager abilities_{*this};
  std::function<void()> commit_;
  std::optional<BattleResult> result_;

  PossibleMove selected_;
  std::vector<Hit> travelingHits_;
  std::vector<Seat> knockedOut_;
  bool settlingAfterBugs_ = false;
  bool sinksActivated_ = false;
  int stepsThisMove_ = 0;
  int movesGoneRound_ = 0;
  std::optional<SubState> wentRoundIn_;
};

}  // namespace fern
