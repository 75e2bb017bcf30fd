/*
 * Plays an endless round of three bird calls with waits between them, the first two chosen by
 * region. The sequence never finishes by itself, so whoever starts it has to stop it.
 */
#include "screens/battle/ambient_sound.h"

#include "catalogue/creatures/assets.h"
#include "meta/game_control.h"
#include "shell/shell.h"

namespace fern {
namespace {

constexpr int SHORT_PAUSE = 12;
constexpr int LONG_PAUSE = 25;
constexpr int PAUSE_SPREAD = 3;
constexpr float VOLUME = 0.3f;

// Cold regions change both the first and the second bird, the jungle only the second.
const char* SecondBird(RegionId region) {
  if (region == RegionId::jungle) return Assets::snd_bird_turpial;
  return region == RegionId::cold ? Assets::snd_bird_wren : Assets::snd_bird_canary;
}

}  // namespace

Sequence PlayAmbientSound(RegionId region) {
  co_await Wait(SHORT_PAUSE + GameControl::decoration->Next(PAUSE_SPREAD));
  while (true) {
    mcm->PlaySound(region == RegionId::cold ? Assets::snd_bird_cardinal : Assets::snd_bird_1, VOLUME);
    co_await Wait(LONG_PAUSE + GameControl::decoration->Next(PAUSE_SPREAD));
    mcm->PlaySound(SecondBird(region), VOLUME);
    co_await Wait(SHORT_PAUSE);
    mcm->PlaySound(Assets::snd_bird_3, VOLUME);
    co_await Wait(SHORT_PAUSE);
  }
}

}  // namespace fern
