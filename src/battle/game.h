#pragma once

#include <memory>
#include <vector>

#include "battle/backpack.h"
#include "battle/battle_records.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "battle/job.h"
#include "battle/plane.h"
#include "battle/task.h"
#include "battle/team.h"

namespace fern {

// What a won battle earns besides its points and coins, which the job keeps.
struct Score {
  int xp = 0;
};

// The state of one battle and the rules that act on single cells. Every coordinate is a window coordinate.
// The rules only queue what takes time; BattleFlow shows it and sees it through.
class Game {
 public:
  static constexpr int NONE = 0;
  static constexpr int PLAYER1 = 1;  // The user.
  static constexpr int PLAYER2 = 2;  // The computer.
  static constexpr int MAX_JOB_LEVEL = 2;
  static constexpr float MAX_MANA = 20;

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Sides, tasks and mana: game.cpp.
  static int OppositePlayer(int player) { return player == PLAYER1 ? PLAYER2 : PLAYER1; }
  int InactivePlayer() const { return OppositePlayer(activePlayer); }
  bool UserMoves() const { return activePlayer == PLAYER1; }
  // The computer has a team only in a fight, and is asked for it only there.
  Team& TeamOf(int player) { return player == PLAYER1 ? team : *opponents; }              // NOLINT(*.UndefReturn)
  const Team& TeamOf(int player) const { return player == PLAYER1 ? team : *opponents; }  // NOLINT(*.UndefReturn)
  bool IsFight() const { return activeTask->type == TaskType::Fight; }
  void ResetTeam();
  // False, and no change, after the last task.
  bool GetNextTask();
  // The faster front line; a tie goes to the computer.
  int GetStartingPlayer() const;
  // For the active side, within 0 and its cap. A negative amount spends.
  void AddMana(float amount) { AddMana(activePlayer, amount); }
  void AddMana(int player, float amount);
  // Mana for removed stones, if a living front creature of the active side has their colour.
  void CheckAbilityManaGain(ColorId colorId, int gain);
  // Changes the MP of the creature in a seat and shows it.
  void ChangeMP(Seat seat, int change, AttributeChangeReasonId reason);
  // What a swap costs the side that made it.
  void DecreaseMP();
  // Works out the experience and the job's own rewards.
  void Finish();

  // How a block leaves the board: removal.cpp.
  void RemoveFrom(int col, int row, bool removeAround, VanishMode vanishMode = VanishMode::normal);
  void Vanish(Coords c);
  void FinishVanish(Coords c);
  void RemoveStep(int col, int row);
  void RemoveAround(int col, int row);
  // The block comes back after vanishing, with a new rune.
  void NextRune(Coords c, RuneType runeType);
  void AddToqLayer(Coords c);
  // Whether the block is queued to vanish, is vanishing or has been taken.
  bool IsLeaving(Coords c) const;
  // A needed item leaves at once. Until the removal step, nothing else may touch its cell.
  bool IsTaken(Coords c) const;

  // Damage: hits.cpp.
  void GobbleManaStone(Coords c, ColorId colorId, VanishMode vm);
  void GenerateSelfHit(Coords c, HitType hitType);
  // Starts a poison, or gives a running one its full term again.
  void Poison(EffectId id, int value);
  // A hit whose target has left its seat is dropped.
  void LandHit(const Hit& hit);

  // Runes: rune_firing.cpp.
  void GobbleRune(Rune rune, Coords c);
  void RemoveLine(Coords c, VanishMode vanishMode = VanishMode::normal);
  void GrabAll(Coords c);
  // The window cells of a line through c, in the order in which it clears them.
  std::vector<Coords> LineCells(Coords c, RuneType type) const;
  // Gives a line rune a quarter turn.
  static Rune& ChangeLine(Rune& line);
  static bool IsLine(RuneType type);
  static bool IsLine(const Rune& rune) { return IsLine(rune.type); }
  static bool IsCombinableRune(RuneType type) { return IsLine(type) || type == RuneType::GrabAll; }

  // Goo, mud and ice that spread: spreading.cpp.
  // Queues one cell for a layer that flows from c, and tells whether it found one.
  bool AddMaterial(Coords c, CellMaterialId materialId);
  std::vector<Coords> GetGooableCells(Coords c, CellMaterialId materialId) const;
  static bool CanBeAddedMaterial(const Cell& cell, CellMaterialId materialId);
  void AddMaterialRandomCoords(PlaneEffectId peId);

  // What counts for the active task: task_counting.cpp.
  // The task's item of that id if any are needed, else null.
  TaskItem* NeededItem(ItemId itemId) const;
  static bool IsInside(const Cell& cell, CellMaterialId material);
  void UpdateTask(ItemId itemName, const Cell* cell = nullptr);
  void UpdateTask(const BuriedToken& bt);
  void CollectBug(Item bug, Coords c);
  void CheckBuriedTokens();
  // Whether a get-down item is in the window's bottom row. On the last screen it is collected.
  bool CheckDownItemAtBottomRow();

  // Captured cells and claimed tiles: territory.cpp.
  bool IsCaptured(const Cell& cell) const;
  bool IsExpandible(const Cell& cell) const;
  void Expand(int col, int row);
  void CountExpandedCells();
  void SetAlignment(int col, int row);

  // What abilities do to a mana stone: stone_edits.cpp.
  void ChangeColor(int col, int row, ColorId colorId);
  void ChangeItem(int col, int row);

  // What can fill an empty cell: gravity.cpp. `direction` is 1 for the right, -1 for the left.
  bool SomethingOverCanFall(int col, int row) const;
  bool SomethingCanFallDiagonally(int col, int row, int direction) const;

  BattleView* rend = &BattleView::None();
  bool inTutorial = false;  // No hints.

  std::shared_ptr<Job> job;
  Plane* plane = nullptr;      // The job's.
  Task* activeTask = nullptr;  // One of the job's.
  bool taskCompleted = false;
  GameState gameState = GameState::None;
  SubState subState = SubState::None;

  int turn = 0;  // Which half of a fight's round it is.
  int activePlayer = PLAYER1;
  int nextPlayer = PLAYER2;
  bool firstMove = true;
  bool movingBoard = false;        // The streams are running, and what they remove counts for nobody.
  bool boardMovesPending = false;  // Springs and streams act after this move.

  Team team;                  // A copy of the den's, sharing its creatures.
  Team* opponents = nullptr;  // The fight task's.
  int p1KOs = 0;              // Creatures that have left each front line.
  int p2KOs = 0;
  float p1MaxMana = MAX_MANA;
  float p1Mana = 0;
  float p2MaxMana = 0;  // The computer uses no abilities.
  float p2Mana = 0;
  std::vector<Effect> activeEffects;

  Backpack backpack;
  Score score;
  std::vector<CreaturePtr> leveledUp;

  // Work for the removal step.
  std::vector<Coords> qLayerToRemove;
  std::vector<Coords> qToVanish;
  std::vector<Coords> qVanishing;
  std::vector<Coords> qRemovingStep;
  std::vector<Coords> qAppearing;
  std::vector<Coords> qSwirl;
  std::vector<CollectedItem> qTaken;
  std::vector<CollectedItem> itemsToCollect;
  std::vector<CollectedItem> bugsToCollect;
  std::vector<MovingReward> foudItems;
  std::vector<BuriedToken> unburiedTokens;
  std::vector<Hit> hits;
  // Cells about to get a layer.
  std::vector<Coords> qGettingGoo;
  std::vector<Coords> qGettingMud;
  std::vector<Coords> qGettingIce;
  // Where each entering backup wants the move to go on.
  std::vector<SubState> tagInNextSubstates;

 protected:
  Game() = default;
  ~Game() = default;

  // Takes up a job that has at least one task, with the den's team.
  void Reset(std::shared_ptr<Job> newJob);

 private:
  void VanishForUser(Coords c);
  void SweepCell(Coords c, RuneType line, VanishMode vanishMode, int& counted);
  bool Flow(Coords c, CellMaterialId materialId, std::vector<Coords>& entered);
  bool QueueLayer(Coords c, CellMaterialId materialId);
};

}  // namespace fern
