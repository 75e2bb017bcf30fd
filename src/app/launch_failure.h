#pragma once

#include <string>

namespace fern {

// Tells the player why the game stops, in a window of its own, since a game started from a menu has no terminal to
// read. Also on standard error. Without a display only the line is written.
void ShowWhyTheGameStops(const std::string& reason);

}  // namespace fern
