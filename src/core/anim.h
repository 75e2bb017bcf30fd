#pragma once

#include <string>
#include <vector>

#include "core/enum.h"

namespace fern {

// clang-format off
FERN_ENUM(AnimationId,
  none, bee, butterfly_monarch, butterfly_morpho, FireflyBlue, FireflyPurple, FireflyYellow, scarab_golden, spider_1,
  wasp, Blink, Confetti, DisappearingAnimalDust, DisappearingGoo, Fireworks, GetDown, GooBubble, GrabAll, Line, LineH,
  LineV, LineUD, LineDU, Radiance, Rays, ReleaseMushroomDust, flying_butterfly, flying_butterfly_2, flying_bird,
  home_lake_sparkles, sparkle, path_button_glow, path_fireflies, path_forest_river_0, path_forest_river_1, flag,
  flag_blue_light, flag_green_dark, flag_green_light, flag_orange, flag_violet, flag_white, flag_glow, Alchemist,
  Bandit, Bandit2, Bandit3, Cook, DeadTree, FrogCroak, FrogPurple, FrogSmall, I_1, I_Trainer, Genius, Green,
  GreenUncle, GuardianRock, GuardianRockNA, GuardianRockSA, MushroomCrab, Salamander, Snake, Teacher, Toad, GooSink,
  GooSpring, MudSink, MudSpring, Water, WaterTop, WaterSink);
// clang-format on

// A frame animation. The play position lives in whatever plays it.
struct Anim {
  AnimationId id = AnimationId::none;
  std::vector<std::string> frames;  // Paths of the pictures, in playing order.
  float animationTime = 0;          // Seconds for one cycle through the frames.
  float stillTime = 0;              // Seconds of pause after a cycle.
};

}  // namespace fern
