#pragma once

#include "playtest/driver.h"

// Quick ways to what would take long to reach by playing.
namespace fern {

// Opens the job if need be.
void ShowBriefing(Driver& game, JobId id, int level = 0);
// Goes on until the player may move, or in a fight until the window that says who starts.
void OpenBattle(Driver& game, JobId id, int level = 0);
// Ends the open battle as it stands, and waits for the window that follows.
void ConcludeBattle(Driver& game, bool won);
// Makes the next win an ordinary one.
void SpendDailyReward();
// Gives this run a site, a store page and a support address, and shows its screen anew.
void SetLinks(Driver& game);
// The same, leaving the screen alone.
void FillInLinks(Deployment& deployment);

}  // namespace fern
