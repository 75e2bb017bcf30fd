#pragma once

#include <optional>
#include <vector>

#include "battle/battle_records.h"

namespace fern {

class Game;

// The bugs of a battle. One that sits still also marks its cell, which holds the blocks there in place.
class Bugs {
 public:
  // Puts the level's bugs around the board, about to walk in.
  explicit Bugs(Game& game);

  const std::vector<MovingBug>& List() const { return list_; }
  // Null when no bug sits there.
  const MovingBug* At(Coords c) const;
  bool AreAboutToWalk() const { return aboutToWalk_ && !list_.empty(); }

  // Gives each bug a new cell to walk to, and lifts its mark.
  void StartMovingBugs();
  // The bugs mark their new cells, and a spider may spin a web.
  void Arrive();
  void RemoveBug(Coords c);
  // The bugs keep their places in the window while the board scrolls beneath them.
  void LiftMarks();
  void PutMarks();

 private:
  void AddNewBug(ItemId bugId);
  // A plain cell that is not the goal of any of the first `claimed` bugs.
  std::optional<Coords> GetBugNextCoords(int claimed) const;
  void KeepApart();

  Game& game_;
  std::vector<MovingBug> list_;
  bool aboutToWalk_ = true;
};

bool IsSpider(ItemId bugId);

}  // namespace fern
