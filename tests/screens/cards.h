/*
 * Helpers for tests that read creature cards from the node tree, or count and change what the den
 * holds.
 */
#pragma once

#include <vector>

#include "meta/den.h"
#include "screens/collection/creature_slot_renderer.h"
#include "support/on_screen.h"

namespace fern {

// The cards on show below a node, in tree order.
inline std::vector<CreatureSlot_Renderer*> CardsIn(Node* parent) {
  std::vector<CreatureSlot_Renderer*> cards;
  parent->Walk([&](Node& shown, const Placement&) {
    if (auto* card = shown.TryGet<CreatureSlot_Renderer>()) cards.push_back(card);
  });
  return cards;
}

inline std::vector<CreaturePtr> CreaturesIn(Node* parent) {
  std::vector<CreaturePtr> creatures;
  for (const auto* card : CardsIn(parent)) creatures.push_back(card->ci);
  return creatures;
}

// "" for a label that is not on show.
inline std::string ShownText(Node* parent, std::string_view name) {
  Label* label = parent->Need<Label>(name);
  return label->IsShown() ? label->text() : "";
}

// Counts duplicates too: a creature held three times adds three.
inline int CopiesOwned() {
  int copies = 0;
  for (const CreaturePtr& creature : GameControl::den->creatures) copies += creature->times;
  return copies;
}

// A reference into the den, so writing through it changes the saved team itself. at() throws if
// the forest has no team.
inline Den::TeamCards& TeamCards() { return GameControl::den->teams.at(RegionId::forest); }

}  // namespace fern
