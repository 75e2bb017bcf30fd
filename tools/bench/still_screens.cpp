/*
 * Sets the options for a launch and the ways to each screen at rest. OpenMap and OpenPath only
 * switch the screen, so the ways that use them pass the title first.
 */
#include "still_screens.h"

#include <cstdlib>

#include "app/pixel_size.h"
#include "playtest/finish_battle.h"
#include "playtest/short_cuts.h"
#include "shell/world_screens.h"

namespace fern {

PlaytestOptions FullCollection() {
  const char* size = std::getenv("BENCH_SIZE");
  return {.size = size ? ParsePixelSize(size) : PlaytestOptions().size, .veteran = true, .everyCreature = true};
}

void OpenMap() { mcm->SetActive(ScreenId::Map); }
void OpenPath() { mcm->SetActive<PathScreen>(ScreenId::Path)->Init(MissionId::swamp); }

void StayOnTitle(Driver&) {}
void GoHome(Driver& game) { game.PassTitle(); }
void GoToMap(Driver& game) {
  game.PassTitle();
  OpenMap();
}
void GoToPath(Driver& game) {
  game.PassTitle();
  OpenPath();
}
void GoToBriefing(Driver& game) {
  game.PassTitle();
  ShowBriefing(game, JobId::Swamp_60, 1);
}
void AwaitMove(Driver& game) {
  game.PassTitle();
  OpenBattle(game, JobId::Swamp_260, 1);
  // The bot clears what stands before the first move, so that the battle is left waiting for one.
  BattleBot bot(FlowOnScreen());
  PlayOnScreenUntil(game, bot, [] { return FlowOnScreen().AwaitsMove(); });
}

}  // namespace fern
