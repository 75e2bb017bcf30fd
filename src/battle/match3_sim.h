#pragma once

#include <memory>
#include <vector>

#include "battle/game.h"
#include "battle/match3_ai.h"

namespace fern {

// A battle on a match-3 board: its start, swaps, matches, turns and end.
class Match3Sim : public Game {
 public:
  // Makes a battle of the active job, built afresh, and makes it GameControl::game. That costs one energy point.
  static std::shared_ptr<Match3Sim> Start();
  static std::shared_ptr<Match3Sim> Start(std::shared_ptr<Job> job);

  // The start: battle_start.cpp.
  void ResetPlaneColors();

  // Filling the board: board_fill.cpp. The two tests take board rows, and look left and down only.
  void InitializeBoard();
  // Deals the plain tiles of the window anew until a move exists, and returns their cells.
  std::vector<Coords> ManageNoMoves();
  bool Match3(int row, int col) const;
  bool Square(int row, int col) const;

  // Swaps: swaps.cpp.
  void FinishBlockSwap(PossibleMove move);
  // Fires the last swap's two runes if they make a pair.
  bool CheckSpecialMatches();
  // The swirl is on the move's second cell.
  void ActivateSwirl(PossibleMove move);
  // Forgets which way the blocks have moved.
  void ClearFlags();

  // Finds, scores and removes every match of the window, and returns how many there were: matches.cpp.
  int CheckMatches();

  // layers.cpp.
  void FinishRemovingLayer(Coords c);

  // The end of a move: turns.cpp.
  void CheckTaskEnd();
  void CheckFinish();
  bool HasMoreKOs() const;

  Match3AI m3ai{*this};
  int nMatchesInTurn = 0;  // Each further match of a turn is worth more.

 private:
  void Reset(std::shared_ptr<Job> newJob);
  void AddUnique(const std::vector<ItemId>& itemIds);
  void AddUniqueFromEvent();
  void AddUniqueFromClothes();
  void AddUniqueFromAbilities();

  void DealTile(int row, int col, bool avoidPairs);
  bool IsMatchable(int row, int col) const;
  bool CheckVerticalPairAtStart(int row, int col) const;
  void ScatterRunes();

  void SpreadCaptures(const std::vector<std::vector<Coords>>& groups);
  void PlayMatchSound(int size);
  void ScoreMatch(int size, int chain);
  void RewardMatch(const std::vector<Coords>& group, const Grid<BasicCell>& found);
  void RemoveMatched(const Grid<BasicCell>& found);

  void PassTurn();
  void EndBattle();

  PossibleMove lastSwap_;
  int nextShortMatchSound_ = 0;
};

}  // namespace fern
