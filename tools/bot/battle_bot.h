#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_flow.h"
#include "bot/ability_bot.h"
#include "core/creature_ids.h"

namespace fern {

struct BrokenInvariant : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, std::string_view complaint) {
  if (!holds) throw BrokenInvariant(std::string(complaint));
}

// Plays the user's side with the hint's moves, and checks the battle's health between them.
class BattleBot {
 public:
  explicit BattleBot(BattleFlow& flow) : flow_(flow) {}

  // From now on it also uses abilities, as the dice tell it to.
  void UseAbilities(Random& dice) { abilities_.emplace(flow_, dice); }
  // From now on it plays for the objectives. In a fight the hint does so already.
  void Aim() { aims_ = true; }

  // Gives the command that the battle is waiting for, if there is one. Throws BrokenInvariant.
  bool Act();
  // For a battle that nobody watches. False if it gets stuck.
  bool PlayToEnd();

  int Moves() const { return moves_; }
  // How many times each ability was used to the end, by name; empty unless it uses them.
  std::map<std::string, int> UsedAbilities() const {
    return abilities_ ? abilities_->Used() : std::map<std::string, int>{};
  }

 private:
  PossibleMove ChooseMove() const;

  BattleFlow& flow_;
  bool aims_ = false;
  std::optional<AbilityBot> abilities_;
  int moves_ = 0;
};

// Throws BrokenInvariant, saying what is wrong, unless the battle is as it should be between two moves.
void CheckBattleAtRest(const BattleFlow& flow);

// Gives the player a team of these cards in slot order, with colours of their own. `CardId::none` is an empty slot.
void FieldTeam(const std::vector<CardId>& cards, int creatureLevel);
// A full team of common animals around the hero.
const std::vector<CardId>& UsualTeam();
// The creature level that a difficulty's opponents have.
int UsualCreatureLevel(int jobLevel);

// Opens the job if need be, and makes it the active one at that difficulty.
void ChooseJob(JobId id, int level);

}  // namespace fern
