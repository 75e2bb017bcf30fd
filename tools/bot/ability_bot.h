#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_flow.h"
#include "core/random.h"

namespace fern {

// Uses abilities as a careless player would: at random, with good picks, bad ones and changes of mind.
class AbilityBot {
 public:
  // Its whims come from `dice`, so they leave the game's own draws alone.
  AbilityBot(BattleFlow& flow, Random& dice) : flow_(flow), dice_(dice) {}

  // Gives the tap that the ability in use is waiting for, if there is one.
  bool Tap();
  // While a move is awaited: may start a use. Throws BrokenInvariant if a cancelled one has left a trace.
  bool MaybeUse();

  // How many times each kind was used to the end, by name.
  std::map<std::string, int> Used() const;

 private:
  // How things stood before a use.
  struct Attempt {
    AbilityPtr ability;
    float mana;
    Grid<Cell> cells;
  };

  Coords ChooseCell(const Ability& ability);
  void CheckLastAttempt();

  BattleFlow& flow_;
  Random& dice_;
  std::optional<Attempt> attempt_;
  std::vector<AbilityPtr> tried_;  // A slot is spent once it has been used, so each counts once.
};

// Gives the player five different cards out of all the card sets, each with a random number of stars.
void FieldRandomTeam(Random& dice);

}  // namespace fern
