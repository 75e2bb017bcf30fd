#pragma once

#include <functional>

#include "bot/battle_bot.h"
#include "playtest/driver.h"

namespace fern {

class BattleScene;

// Both throw when no battle is on screen.
BattleScene& SceneOnScreen();
BattleFlow& FlowOnScreen();
// Null unless a battle is on screen with no window over it.
BattleFlow* UncoveredBattle();

// Goes straight to a battle of that job, with the team in use.
void StartBattleOnScreen(JobId job, int level = 0);

// Makes the hinted moves by swipes, as a player would, until a window opens over the battle.
void SwipeUntilAWindowOpens(Driver& driver);

// Lets the bot play the battle on screen, tapping its talks and windows away, until `done`, which is asked before
// every tick. False if the battle ends or gets stuck first.
bool PlayOnScreenUntil(Driver& driver, BattleBot& bot, const std::function<bool()>& done);

}  // namespace fern
