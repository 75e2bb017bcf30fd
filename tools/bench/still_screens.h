#pragma once

// What the benches of a screen at rest share: the player, the window's size and the ways to each screen.

#include "playtest/driver.h"

namespace fern {

// A veteran with every creature, in a window of BENCH_SIZE (such as 1080x1920) or the playtests' size.
PlaytestOptions FullCollection();

void OpenMap();
void OpenPath();

// The screens left alone: the title, the home screen, the map, a path, a briefing and a battle waiting for a move.
void StayOnTitle(Driver& game);
void GoHome(Driver& game);
void GoToMap(Driver& game);
void GoToPath(Driver& game);
void GoToBriefing(Driver& game);
void AwaitMove(Driver& game);

}  // namespace fern
