#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/world_ids.h"
#include "meta/interaction_id.h"

namespace fern {

// A story or help talk, read one line to a tap.
struct Interaction {
  InteractionId id = InteractionId::none;
  std::vector<std::string> text;
  JobId nextJobId = JobId::none;                          // Starts after the last line.
  InteractionId nextInteractionId = InteractionId::none;  // Is pending after the last line.
};

namespace InteractionFactory {

// Gives the text of a key in the player's language.
using Translate = std::function<std::string(const std::string& key)>;

Interaction GetInteraction(InteractionId id, const Translate& translate);

// Makes the talk that is due the pending one, unless one is pending already. Outside a battle, talks are due only
// while the home screen shows.
void Check(bool homeIsShowing = false);

}  // namespace InteractionFactory
}  // namespace fern
