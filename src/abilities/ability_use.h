#pragma once

#include <vector>

#include "abilities/ability.h"
#include "abilities/pick_rules.h"
#include "battle/battle_flow.h"

namespace fern {

// One use of an ability, from the press of its button to its clean-up, and the steps that its effect is made of.
class AbilityUse {
 public:
  AbilityUse(BattleFlow& battle, AbilityPtr slot);

  Cell& At(Coords c) const { return plane.At(c); }
  ColorId OwnColor() const { return ability.creature->GetColor(); }

  // The picks.
  const std::vector<Coords>& Picks() const { return ability.selectedCoords; }
  Coords Newest() const { return Picks().back(); }
  bool AreCoordsRepeated() const;
  // Keeps the newest pick if the verdict accepts it and it is no repeat; else drops it and says why.
  bool Accept(Verdict verdict);
  void Refuse(const char* errorKey);
  // Drops every pick of the newest cell, and waits for another.
  void DeselectCoords();
  void Highlight(Coords c);
  const std::vector<Coords>& Highlighted() const { return highlighted_; }
  void AwaitPick() { ability.state = AbilityState::SelectCoords; }

  // The effects.
  void AbilityRemoveFrom(Coords c) const;
  // A neighbour of the pick loses a layer if it has one, else its tile.
  void RemoveFromSide(Coords c) const;
  void Redraw(const std::vector<Coords>& cells) const;
  // Pays, and ends the use once the blocks of each pair have changed places.
  void TeleportBlocks(const std::vector<PossibleMove>& pairs);

  // The endings. A default one costs mana and lets springs and streams act; a simple one only costs mana.
  void DefaultAfterUse();
  void SimpleAfterUse();
  // Spends the ability, but no mana.
  void FreeAfterUse();
  // Leaves the ability and the mana, though the move is over.
  void EndUnpaid() { ability.state = AbilityState::Cleanup; }
  // Leaves the player's move to be made.
  void Cancel();
  void Clear();

  BattleFlow& flow;
  Match3Sim& game;
  Plane& plane;
  BattleView& view;
  Ability& ability;
  const PickRules rules;
  ItemId itemId = ItemId::None;  // What an effect in two steps remembers.

 private:
  void Spend();

  AbilityPtr slot_;
  std::vector<Coords> highlighted_;
};

}  // namespace fern
