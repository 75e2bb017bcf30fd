#pragma once

#include <cstdint>
#include <string>

#include "engine/draw_list.h"
#include "playtest/driver.h"

namespace fern {

// The screen and window on show, such as "Game/GameMenu".
std::string CurrentPlace();

// Watches a game that is being played at random, and throws BrokenInvariant when it is left as it never should be.
class Referee {
 public:
  explicit Referee(Driver& driver) : driver_(driver) {}

  // After each thing that the player does.
  void Check();
  // Restarts the game, which must lose nothing unless the player was told that saving fails.
  void Restart();
  // Whether the player has been in one place for so long that it may have no way out. A restart would hide that.
  bool SuspectsDeadEnd() const;

 private:
  void CheckRecords() const;
  void CheckScene();
  void CheckBattleGoesOn();
  void CheckForDeadEnd();

  Driver& driver_;
  DrawList frame_;
  std::string place_;
  int triesInPlace_ = 0;
  std::int64_t battleBusySince_ = 0;
};

}  // namespace fern
