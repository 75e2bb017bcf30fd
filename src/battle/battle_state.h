#pragma once

#include "core/enum.h"

namespace fern {

// clang-format off
// The phase of a whole battle.
FERN_ENUM(GameState,
  None, ApplyPregameAbilities, Scroll, Scrolling, CheckIfTalk, Talk, ShowingWhoStarts, Ready, Running, Completed,
  Finishing, Finished, Results, FinalTalk, Paused);

// The step of the move in progress while the battle is `Running`.
FERN_ENUM(SubState,
  None, CheckMoves, Waiting, Hint, Hinting, NoMovesWarning, NoMovesChangeBlocks, NoMovesChangingBlocks,
  AbilityClicked, AbilityActivated, AbilityCleanup, CheckPassiveAbilities, InitRound, RemovingKOs, AllKOsRemoved,
  BackupsEntering, CheckBugs, WaitingForAI, CheckSwap, InvalidMove, StartSwap, Swapping, CheckingSpecialMatches,
  Matching, Removing, CheckingSpecialActions, MovingFoundThings, Appearing, LookForHoles, LookForSideFalls, Falling,
  CheckCraft, Craft, CheckReachedBottom, Scrolling, ActivateSinks, Sinking, CheckKOs, CheckAutomaticMoves,
  StartMovingBoard, MovingBoard, MovingBugs, ShowingCreatureDetail, CheckingTaskEnd, TaskFinished, GettingNextTask,
  FinishMove, CheckingFinish, CheckMove, AddBlocks);
// clang-format on

}  // namespace fern
