/*
 * Runs a battle as a state machine that Step moves on, one piece of work at a time. Step waits
 * while the view is busy, then runs the pending commit, and otherwise handles the current phase
 * or, while the game is Running, the current sub-state. A handler that animates a change enters a
 * sub-state without a case in StepMove, tells the view, and leaves AfterShow a commit that alters
 * the board. Matching, Removing and the falls repeat until the board is settled; sinks,
 * knock-outs, the moving board and the task checks follow. Swap, Acknowledge and StartHint are
 * refused unless the flow is waiting for them.
 */
#include "battle/battle_flow.h"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

#include "abilities/automatic_abilities.h"
#include "battle/gravity.h"
#include "battle/streams.h"
#include "battle/upkeep.h"
#include "core/lists.h"
#include "core/log.h"

namespace fern {
namespace {

// Empties a queue and hands back its entries, the last first.
template <typename Entry>
std::vector<Entry> Drain(std::vector<Entry>& queue) {
  // A queue of a, b, c comes back as c, b, a. It is already empty when the caller starts on the
  // entries, so work queued meanwhile is kept for later and does not disturb the loop.
  std::vector<Entry> entries(queue.rbegin(), queue.rend());
  queue.clear();
  return entries;
}

// (2, 3) and (3, 3) give 1 and are neighbours. A diagonal pair gives 2 and a cell with itself
// gives 0, so both fail.
bool AreNeighbours(Coords a, Coords b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

BattleFlow::BattleFlow(std::shared_ptr<Match3Sim> game, BattleView& view)
    : owned_(std::move(game)), game_(*owned_), view_(view), bugs_(game_) {
  game_.rend = &view_;
}

// The game is shared and may live longer than this flow, so it must not keep pointing at a view
// that may be gone.
BattleFlow::~BattleFlow() { game_.rend = &BattleView::None(); }

// Hinting counts as waiting, so the player can swap while a hint is still shown.
bool BattleFlow::AwaitsMove() const {
  const bool waiting = game_.subState == SubState::Waiting || game_.subState == SubState::Hinting;
  return game_.gameState == GameState::Running && waiting;
}

bool BattleFlow::AwaitsAcknowledgement() const {
  const bool notice = game_.subState == SubState::NoMovesWarning || game_.subState == SubState::TaskFinished;
  return game_.gameState == GameState::Running && notice;
}

// Checks only that a move is awaited and that the cells are neighbours in the window. True means
// the move was taken up; CheckSwap judges it afterwards and may still turn it down.
bool BattleFlow::Swap(PossibleMove move) {
  const Plane& plane = *game_.plane;
  if (!AwaitsMove() || !plane.InWindow(move.c0) || !plane.InWindow(move.c1) || !AreNeighbours(move.c0, move.c1)) {
    return false;
  }
  game_.ClearFlags();
  selected_ = move;
  Go(SubState::CheckSwap);
  return true;
}

bool BattleFlow::Acknowledge() {
  if (!AwaitsAcknowledgement()) return false;
  view_.HideMessage();
  Go(game_.subState == SubState::TaskFinished ? SubState::GettingNextTask : SubState::NoMovesChangeBlocks);
  return true;
}

// AwaitsMove also holds while a hint is shown, hence the further test for Waiting, which stops a
// second hint from starting over the first.
bool BattleFlow::StartHint() {
  if (!AwaitsMove() || game_.subState != SubState::Waiting || game_.inTutorial) return false;
  const auto best = game_.m3ai.ChooseMove();
  if (!best) return false;
  Go(SubState::Hinting);
  view_.ShowHint(best->move);
  return true;
}

bool BattleFlow::EndHint() {
  if (game_.subState != SubState::Hinting) return false;
  Go(SubState::Waiting);
  return true;
}

// There is a single slot, so a second call before Step has run the first commit would replace it.
void BattleFlow::AfterShow(std::function<void()> commit) { commit_ = std::move(commit); }

// Returns whether any work was done. A pending commit goes ahead of everything else but the view's
// animation, whatever the game state, so a change that was shown is on the board before the next
// handler reads it.
bool BattleFlow::Step() {
  if (view_.IsBusy()) return false;
  if (commit_) {
    // The slot is emptied before the commit runs, so a commit may call AfterShow itself without
    // its entry being wiped afterwards.
    std::exchange(commit_, nullptr)();
    view_.Committed();
    ++stepsThisMove_;
    return true;
  }
  if (game_.gameState != GameState::Running) return StepPhase();
  // Commits and handled sub-states both count towards the limit, so a move that keeps alternating
  // between the two reaches it as well.
  if (stepsThisMove_ >= MAX_STEPS_A_MOVE) {
    EndMoveGoneRound();
    return true;
  }
  // A false result alone does not reset the count: Matching also returns false while something is
  // in flight, and that is still the same move.
  const bool worked = StepMove();
  if (worked) {
    ++stepsThisMove_;
  } else if (AwaitsCommand()) {
    // Waiting for the player is the one pause that a move which goes round never makes.
    stepsThisMove_ = 0;
  }
  return worked;
}

bool BattleFlow::AwaitsCommand() const { return AwaitsMove() || AwaitsAcknowledgement() || abilities_.AwaitsTap(); }

// What the rules still had queued is dropped, so the board stays as it stands; what was already shown on its way
// arrives. The move is then counted and the turn passes, so that even a gap met at every move ends the battle.
void BattleFlow::EndMoveGoneRound() {
  Log(fmt::format("A move of {} went round {} steps, the last in {}, and was ended with the board as it stands",
                  NameOf(game_.job->id), stepsThisMove_, NameOf(game_.subState)));
  ++movesGoneRound_;
  wentRoundIn_ = game_.subState;
  stepsThisMove_ = 0;
  // Comes before the landing, because it moves the queued hits over to travelingHits_. Hits not
  // yet launched therefore land in the next line as well.
  LaunchFlights();
  for (const Hit& hit : std::exchange(travelingHits_, {})) game_.LandHit(hit);
  for (auto* queue : {&game_.qToVanish, &game_.qVanishing, &game_.qRemovingStep, &game_.qLayerToRemove,
                      &game_.qAppearing, &game_.qSwirl}) {
    queue->clear();
  }
  game_.qTaken.clear();
  Go(SubState::CheckingTaskEnd);
}

// Covers what lies before and after the moves. A phase that shows something sets the next state at
// once, and Step does not come back here until the view is no longer busy. A fight passes through
// ShowingWhoStarts before Running; other battles go there directly. Results has no case, so the
// flow rests there.
bool BattleFlow::StepPhase() {
  using enum GameState;
  GameState& state = game_.gameState;
  switch (state) {
    case Scroll:
      state = Scrolling;
      view_.ShowOpeningScroll();
      break;
    case Scrolling: state = ApplyPregameAbilities; break;
    case ApplyPregameAbilities:
      PlaceCharms(game_);
      state = CheckIfTalk;
      break;
    case CheckIfTalk:
      state = Talk;
      view_.ShowTalk();
      break;
    case Talk: state = Ready; break;
    case Ready:
      state = game_.IsFight() ? ShowingWhoStarts : Running;
      if (game_.IsFight()) view_.ShowWhoStarts();
      break;
    case ShowingWhoStarts: state = Running; break;
    case Completed: state = Finishing; break;
    case Finishing: game_.Finish(); break;
    case Finished:
      state = Results;
      result_ = SettleBattle(game_);
      view_.ShowResult(*result_);
      break;
    default: return false;
  }
  return true;
}

// The sub-states that end in a commit, or in a command, need no entry here.
bool BattleFlow::StepMove() {
  switch (game_.subState) {
    case SubState::InitRound: InitRound(); break;
    case SubState::CheckBugs: CheckBugs(); break;
    case SubState::CheckMoves: CheckMoves(); break;
    case SubState::WaitingForAI:
      // value() throws when there is no move. CheckMoves comes here only after CanMove has said
      // that there is one.
      selected_ = game_.m3ai.ChooseMove().value().move;
      Go(SubState::CheckSwap);
      break;
    case SubState::CheckSwap: CheckSwap(); break;
    case SubState::InvalidMove:
      view_.ShowInvalidMove(selected_);
      Go(SubState::Waiting);
      break;
    case SubState::StartSwap: StartSwap(); break;
    case SubState::CheckingSpecialMatches:
      Go(game_.CheckSpecialMatches() ? SubState::Removing : SubState::Matching);
      break;
    case SubState::NoMovesChangeBlocks: Reshuffle(); break;
    case SubState::Matching:
      // Matching lands the travelling hits, so it has to wait until they are seen to arrive.
      if (view_.IsFlying()) return false;
      Matching();
      break;
    case SubState::Removing: Removing(); break;
    case SubState::LookForHoles: LookForHoles(); break;
    case SubState::LookForSideFalls: LookForSideFalls(); break;
    case SubState::CheckReachedBottom: CheckReachedBottom(); break;
    case SubState::ActivateSinks: ActivateSinks(); break;
    case SubState::CheckKOs: CheckKOs(); break;
    case SubState::RemovingKOs: Go(SubState::AllKOsRemoved); break;
    case SubState::AllKOsRemoved: BringBackups(); break;
    case SubState::BackupsEntering: ResumeAfterBackups(); break;
    case SubState::CheckAutomaticMoves: CheckAutomaticMoves(); break;
    case SubState::StartMovingBoard: StartMovingBoard(); break;
    case SubState::AbilityClicked:
    case SubState::AbilityActivated:
    case SubState::AbilityCleanup: return abilities_.Step();
    case SubState::CheckPassiveAbilities:
      RechargeFromBackups(game_);
      Go(SubState::CheckingTaskEnd);
      break;
    case SubState::CheckingTaskEnd: game_.CheckTaskEnd(); break;
    case SubState::GettingNextTask: GetNextTask(); break;
    case SubState::CheckingFinish: game_.CheckFinish(); break;
    case SubState::FinishMove:
      sinksActivated_ = false;
      stepsThisMove_ = 0;
      Go(SubState::InitRound);
      break;
    default: return false;
  }
  return true;
}

void BattleFlow::InitRound() {
  Upkeep::CheckEffects(game_);
  view_.ShowRoundStart();
  Go(SubState::CheckBugs);
}

// The cells that the bugs have left may let blocks fall, so the board settles before anyone moves.
void BattleFlow::CheckBugs() {
  if (!bugs_.AreAboutToWalk()) return Go(SubState::CheckMoves);
  Go(SubState::MovingBugs);
  view_.ShowBugWalks(bugs_.List());
  AfterShow([this] {
    bugs_.Arrive();
    // Remembered while the board settles through falls and matches. CheckReachedBottom then leads
    // back to CheckMoves instead of on to ActivateSinks, since no move has been made yet in this
    // round.
    settlingAfterBugs_ = true;
    Go(SubState::LookForHoles);
  });
}

void BattleFlow::CheckMoves() {
  if (!game_.m3ai.CanMove()) {
    view_.WriteMessageCenter("NO_MOVES");
    Go(SubState::NoMovesWarning);
  } else if (game_.UserMoves()) {
    Go(SubState::Waiting);
  } else if (!game_.opponents->IsEliminated()) {
    Go(SubState::WaitingForAI);
    view_.ShowComputerThinking();
  } else {
    // Nobody is left to move. Poison may just have seen to that, so the task is checked too.
    view_.ShowMovesLeft(game_.job->roundsLeft - 1);
    Go(SubState::CheckingTaskEnd);
  }
}

// A Swirl in the second cell is set off where it is, without a swap being shown, and goes straight
// to Removing.
void BattleFlow::CheckSwap() {
  if (!game_.m3ai.ValidMove(selected_)) return Go(SubState::InvalidMove);
  const Block& first = game_.plane->At(selected_.c0).block;
  Block& second = game_.plane->At(selected_.c1).block;
  if (second.item.id == ItemId::Swirl) {
    game_.ActivateSwirl(selected_);
    return Go(SubState::Removing);
  }
  // Two equal lines make a cross.
  if (Game::IsLine(second.rune) && first.rune.id == second.rune.id) Game::ChangeLine(second.rune);
  Go(SubState::StartSwap);
}

void BattleFlow::StartSwap() {
  Go(SubState::Swapping);
  view_.ShowSwap(selected_);
  // The commit does not call Go. Swapping has no case in StepMove, so the calls into the game have
  // to set the next sub-state.
  AfterShow([this] {
    game_.FinishBlockSwap(selected_);
    if (!game_.IsFight() || game_.turn == 1) view_.ShowMovesLeft(game_.job->roundsLeft - 1);
    game_.DecreaseMP();
    view_.ResetAbilities();
  });
}

// The blocks are changed by ManageNoMoves before the animation, unlike in the handlers that commit
// afterwards. The commit only updates the counter and looks for matches on the new board.
void BattleFlow::Reshuffle() {
  Go(SubState::NoMovesChangingBlocks);
  view_.ShowReappear(game_.ManageNoMoves());
  AfterShow([this] {
    view_.ShowMovesLeft(game_.job->roundsLeft - 1);
    Go(SubState::Matching);
  });
}

void BattleFlow::Matching() {
  // Land hits first, so a knock-out counts for the move that caused it.
  for (const Hit& hit : std::exchange(travelingHits_, {})) game_.LandHit(hit);
  // Work that the landed hits have queued is done first; CheckMatches is not even asked until the
  // queues are empty.
  if (HasRemovalWork() || game_.CheckMatches() > 0) return Go(SubState::Removing);
  Go(game_.activeTask->type == TaskType::Craft ? SubState::CheckCraft : SubState::CheckReachedBottom);
}

bool BattleFlow::HasRemovalWork() const {
  const Game& g = game_;
  return !(g.qToVanish.empty() && g.qVanishing.empty() && g.qRemovingStep.empty() && g.qLayerToRemove.empty() &&
           g.qAppearing.empty() && g.qSwirl.empty() && g.qTaken.empty() && g.itemsToCollect.empty() &&
           g.bugsToCollect.empty() && g.foudItems.empty() && g.unburiedTokens.empty() && g.hits.empty());
}

// Stricter than HasRemovalWork: a pending commit, a hit still on its way, a knock-out not yet
// dealt with or a backup's wish also means that the battle is not at rest.
bool BattleFlow::IsAtRest() const {
  return !HasRemovalWork() && !commit_ && travelingHits_.empty() && knockedOut_.empty() && game_.qGettingGoo.empty() &&
         game_.qGettingMud.empty() && game_.qGettingIce.empty() && game_.tagInNextSubstates.empty();
}

// Runs again after the blocks have vanished, for the hits and the new runes that they leave.
void BattleFlow::Removing() {
  // qTaken counts as work in HasRemovalWork, so leaving entries in it would send Matching back
  // here again and again.
  game_.qTaken.clear();
  // The swirl takes its cells as a grab-all would, the last first. A cell that the rune of another has already
  // removed has left the list.
  while (!game_.qSwirl.empty()) {
    const Coords c = game_.qSwirl.back();
    // The cell is copied and taken off the list before the removal, which may itself shorten
    // qSwirl.
    game_.qSwirl.pop_back();
    game_.RemoveFrom(c.x, c.y, false);
  }
  // Drained after the swirl loop, so that cells the swirl has just queued vanish in this same
  // pass.
  game_.qVanishing = Drain(game_.qToVanish);
  for (Coords c : game_.qVanishing) bugs_.RemoveBug(c);
  if (!game_.qVanishing.empty()) view_.ShowVanish(game_.qVanishing);

  for (Coords c : Drain(game_.qRemovingStep)) view_.ShowStepTaken(c);
  for (Coords c : Drain(game_.qLayerToRemove)) {
    view_.ShowLayerRemoval(c);
    game_.FinishRemovingLayer(c);
  }
  LaunchFlights();
  for (Coords c : Drain(game_.qAppearing)) view_.ShowAppear(c);

  if (game_.qVanishing.empty()) return Go(SubState::LookForHoles);
  // The sub-state stays Removing, which brings the next pass. FinishVanish has to take its cell
  // out of qVanishing, or the loop would not end.
  AfterShow([this] {
    while (!game_.qVanishing.empty()) game_.FinishVanish(game_.qVanishing.front());
  });
}

void BattleFlow::LaunchFlights() {
  if (const auto items = Drain(game_.itemsToCollect); !items.empty()) {
    for (const CollectedItem& item : items) bugs_.RemoveBug(item.start);
    view_.ShowCollectedItems(items);
  }
  for (const CollectedItem& bug : Drain(game_.bugsToCollect)) {
    bugs_.RemoveBug(bug.start);
    view_.ShowCaughtBug(bug);
  }
  for (const MovingReward& found : Drain(game_.foudItems)) view_.ShowFoundItem(found);
  for (const BuriedToken& token : Drain(game_.unburiedTokens)) view_.ShowUnburiedToken(token);
  for (const Hit& hit : Drain(game_.hits)) {
    // The hit is only shown here. It takes effect when Matching lands it, or EndMoveGoneRound if
    // the move is cut short.
    travelingHits_.push_back(hit);
    view_.ShowHit(hit);
  }
}

// Repeats until no block can fall straight down, and only then looks for side falls. A slide leads
// back here, because it may have opened a new gap. The plan is copied into the commit, as the
// local list is gone by the time that runs.
void BattleFlow::LookForHoles() {
  const std::vector<Fall> falls = Gravity::PlanFalls(game_);
  if (falls.empty()) return Go(SubState::LookForSideFalls);
  Go(SubState::Falling);
  view_.ShowFalls(falls);
  AfterShow([this, falls] {
    Gravity::CommitFalls(*game_.plane, falls);
    Go(SubState::LookForHoles);
  });
}

void BattleFlow::LookForSideFalls() {
  const std::vector<MovingBlock> slides = Gravity::PlanSideFalls(game_);
  if (slides.empty()) return Go(SubState::Matching);
  Go(SubState::Falling);
  view_.ShowSideFalls(slides);
  AfterShow([this, slides] {
    Gravity::CommitSideFalls(*game_.plane, slides);
    Go(SubState::LookForHoles);
  });
}

void BattleFlow::CheckReachedBottom() {
  if (!game_.CheckDownItemAtBottomRow()) {
    return Go(std::exchange(settlingAfterBugs_, false) ? SubState::CheckMoves : SubState::ActivateSinks);
  }
  // Row 0 is the lowest row of the plane, so there is nothing further down to scroll to.
  if (game_.plane->row0 == 0) return Go(SubState::Removing);
  Go(SubState::Scrolling);
  view_.ShowScroll();
  AfterShow([this] {
    // The marks come off before row0 changes and go back on after it. With 9 rows and row0 at 16,
    // the window of rows 16 to 24 becomes 8 to 16, so row 16 is shown in both.
    bugs_.LiftMarks();
    // The old bottom row becomes the top one.
    game_.plane->row0 -= game_.plane->rows - 1;
    bugs_.PutMarks();
    Go(SubState::Matching);
  });
}

// The moving board sends the flow through the falls and back here within the same move. The flag
// makes that second visit go straight on to the knock-outs, and FinishMove clears it.
void BattleFlow::ActivateSinks() {
  // Sinks swallow once in a move.
  if (std::exchange(sinksActivated_, true)) return Go(SubState::CheckKOs);
  const std::vector<Coords> sinking = Upkeep::FindSinking(game_);
  if (sinking.empty()) return Go(SubState::CheckKOs);
  Go(SubState::Sinking);
  view_.ShowSinking(sinking);
  AfterShow([this, sinking] {
    for (Coords c : sinking) game_.plane->At(c).block.Clean();
    Go(SubState::CheckKOs);
  });
}

void BattleFlow::CheckKOs() {
  // Kept in a member because BringBackups needs the seats after the knock-outs have been shown.
  knockedOut_ = Upkeep::CheckKOs(game_);
  if (knockedOut_.empty()) return Go(SubState::CheckAutomaticMoves);
  Go(SubState::RemovingKOs);
  view_.ShowKnockOuts(knockedOut_);
}

void BattleFlow::BringBackups() {
  std::vector<Seat> entering = std::exchange(knockedOut_, {});
  // A seat whose slot is still empty has no backup to bring in and drops out of the list.
  std::erase_if(entering, [this](Seat seat) { return !game_.TeamOf(seat.player).creatures[seat.slot]; });
  view_.ShowBackups(entering);
  view_.ResetAbilities();
  if (!entering.empty()) {
    Go(SubState::BackupsEntering);
    AfterShow([this, entering] {
      for (Seat seat : entering) EnterBackup(seat);
    });
  } else if (game_.team.IsEliminated()) {
    game_.gameState = GameState::Completed;
  } else {
    Go(SubState::CheckAutomaticMoves);
  }
}

void BattleFlow::EnterBackup(Seat seat) {
  // A backup whose entry abilities did nothing still leaves a wish, the ordinary next sub-state.
  if (!UseEntryAbilities(game_, bugs_, seat)) game_.tagInNextSubstates.push_back(SubState::CheckAutomaticMoves);
}

// One wish is followed as it is. Of several, Removing wins, since its queued work must not wait:
// CheckAutomaticMoves and Removing together give Removing. Without it the flow takes the ordinary
// way on.
void BattleFlow::ResumeAfterBackups() {
  const std::vector<SubState> wishes = std::exchange(game_.tagInNextSubstates, {});
  if (wishes.size() == 1) return Go(wishes.front());
  Go(Contains(wishes, SubState::Removing) ? SubState::Removing : SubState::CheckAutomaticMoves);
}

// The board goes first and the bugs follow on a later visit. Moving the board clears
// boardMovesPending, so once it has settled the flow comes back here and takes the other branch.
// The walk prepared there is shown by CheckBugs in the next round.
void BattleFlow::CheckAutomaticMoves() {
  view_.ResetAbilities();
  if (game_.plane->isDynamic && game_.boardMovesPending) {
    game_.ClearFlags();
    Go(SubState::StartMovingBoard);
  } else {
    bugs_.StartMovingBugs();
    Go(SubState::CheckPassiveAbilities);
  }
}

void BattleFlow::StartMovingBoard() {
  Upkeep::ActivateSprings(game_);
  game_.movingBoard = true;
  Go(SubState::MovingBoard);
  const std::vector<MovingBlock> steps = Streams::Plan(*game_.plane);
  if (!steps.empty()) view_.ShowStreams(steps);
  // Registered even when no stream has a step to make, because the plane's effects and the unique
  // items are still due and the pending flag has to be cleared.
  AfterShow([this, steps] {
    Streams::Commit(*game_.plane, steps);
    game_.movingBoard = false;
    game_.boardMovesPending = false;
    Upkeep::ActivatePlaneEffects(game_);
    Upkeep::CheckUniqueItems(game_);
    Go(SubState::LookForHoles);
  });
}

// A fight gets a fresh board whether or not the task has changed; `changed` only decides if the
// view announces a new task.
void BattleFlow::GetNextTask() {
  const bool changed = game_.GetNextTask();
  if (game_.IsFight()) {
    game_.ResetPlaneColors();
    game_.InitializeBoard();
  }
  game_.plane->ClearAlignment();
  if (changed) view_.ShowNextTask();
  Go(SubState::CheckPassiveAbilities);
}

}  // namespace fern
