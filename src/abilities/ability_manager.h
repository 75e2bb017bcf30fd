#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/ability.h"
#include "abilities/ability_effect.h"

namespace fern {

class BattleFlow;

// Carries one battle's abilities from the press of a button to the sub-state at which the battle goes on.
class AbilityManager {
 public:
  // For the view: how long the reason for a refused pick stays up, and the cells a second that a teleport covers.
  static constexpr float TIMED_MESSAGE_SECONDS = 3.2f;
  static constexpr float TELEPORT_SPEED = 12;

  explicit AbilityManager(BattleFlow& flow);
  ~AbilityManager();

  // The abilities that have a button, and whether one is lit.
  std::vector<AbilityPtr> Offered() const;
  bool IsUsable(const Ability& ability) const;

  // The player's commands. One that comes at the wrong moment is ignored, and returns false.
  bool UseAbility(const AbilityPtr& ability);
  // A tap during a use: on a cell (which may be off the window), on an opponent's seat, or anywhere else. One that is
  // not what the ability asks for cancels it; any of them ends a reveal.
  bool PickCell(Coords c);
  bool PickOpponent(int slot);
  bool Cancel();

  // Null between uses.
  const Ability* InUse() const;
  bool AwaitsTap() const;
  // The accepted picks that are to stand out.
  std::vector<Coords> Highlighted() const;
  // While a tap is awaited: the cells that it may take, when the ability allows only a few; else none.
  std::vector<Coords> NextTargets() const;
  // The key of the instruction that is due; empty when there is none.
  std::string GetMessage() const;

  // One tick of the sub-states `AbilityClicked`, `AbilityActivated` and `AbilityCleanup`. False while a tap is awaited.
  bool Step();

 private:
  bool IsIn(AbilityState state) const;
  void Advance();
  void ShowInstruction();
  void Resume();

  BattleFlow& flow_;
  std::unique_ptr<AbilityUse> use_;
  AbilityEffect effect_{};
  std::string shownMessage_;
};

}  // namespace fern
