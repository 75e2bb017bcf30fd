#pragma once

#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/creature.h"
#include "battle/token.h"

namespace fern {

struct BattleResult;

// Whoever watches a battle. This one shows nothing and is always finished.
//
// A view never writes the model. It redraws cells, bars and counters from the model by itself, so it is told only
// about what takes time or leaves no trace there.
class BattleView {
 public:
  virtual ~BattleView() = default;

  // The view of a battle that nobody watches.
  static BattleView& None();

  // While this is true the battle stands still.
  virtual bool IsBusy() const { return false; }
  // Whether hits, collected items or finds are in the air. Blocks fall meanwhile, but no new match is looked for.
  virtual bool IsFlying() const { return false; }
  // The model has caught up with what was shown.
  virtual void Committed() {}

  // Steps that keep the view busy. The model changes once they are over.
  virtual void ShowOpeningScroll() {}
  virtual void ShowScroll() {}
  // The story talk that is due, if any.
  virtual void ShowTalk() {}
  virtual void ShowWhoStarts() {}
  virtual void ShowComputerThinking() {}
  virtual void ShowSwap(PossibleMove) {}
  // An ability makes the blocks of each pair change places, however far apart.
  virtual void ShowTeleports(const std::vector<PossibleMove>&) {}
  virtual void ShowVanish(const std::vector<Coords>&) {}
  virtual void ShowFalls(const std::vector<Fall>&) {}
  virtual void ShowSideFalls(const std::vector<MovingBlock>&) {}
  virtual void ShowStreams(const std::vector<MovingBlock>&) {}
  virtual void ShowSinking(const std::vector<Coords>&) {}
  virtual void ShowBugWalks(const std::vector<MovingBug>&) {}

  // Steps that keep the view busy although the model has changed already.
  virtual void ShowReappear(const std::vector<Coords>&) {}
  virtual void ShowKnockOuts(const std::vector<Seat>&) {}
  // The front lines have closed up; these seats, if any, hold a backup.
  virtual void ShowBackups(const std::vector<Seat>&) {}

  // Flights. Tokens and coins hold nothing up.
  virtual void ShowHit(const Hit&) {}
  virtual void ShowCollectedItems(const std::vector<CollectedItem>&) {}
  virtual void ShowCaughtBug(const CollectedItem&) {}
  virtual void ShowFoundItem(const MovingReward&) {}
  virtual void ShowUnburiedToken(const BuriedToken&) {}
  virtual void ShowCoins(Coords, int /*coins*/) {}

  // What the battle does not wait for.
  virtual void ShowHint(PossibleMove) {}
  virtual void ShowInvalidMove(PossibleMove) {}
  virtual void ShowStepTaken(Coords) {}
  virtual void ShowAppear(Coords) {}
  // Called just before the cell loses the layer.
  virtual void ShowLayerRemoval(Coords) {}
  virtual void ShowLayerAdded(Coords) {}
  virtual void ShowBugRemoved(const MovingBug&) {}
  virtual void ShowAttributeChange(Seat, AttributeChange) {}
  virtual void ShowMovesLeft(int) {}
  virtual void ShowNextTask() {}
  virtual void ShowRoundStart() {}
  virtual void ShowResult(const BattleResult&) {}
  virtual void WriteMessageCenter(const std::string& /*key*/) {}
  virtual void HideMessage() {}
  // The abilities on offer, or the mana for them, may have changed.
  virtual void ResetAbilities() {}
  virtual void PlaySound(const char* /*path*/, float /*volume*/) {}

  // An ability in use. The battle waits for none of this.
  // The instruction, which stays until HideMessage.
  virtual void WriteMessageTop(const std::string& /*key*/) {}
  // Why a pick was refused. It takes the instruction's place for AbilityManager::TIMED_MESSAGE_SECONDS, after which
  // AbilityManager::GetMessage tells what to show, if anything.
  virtual void TimedMessage(const std::string& /*key*/) {}
  virtual void ShowExplosion(Seat) {}
  virtual void RevealTokens() {}
  virtual void HideTokens() {}
};

}  // namespace fern
