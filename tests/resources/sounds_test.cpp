#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/creatures/assets.h"

namespace fern {
namespace {

bool IsBaked(const std::string& sound) {
  const std::string path = FERN_BAKED_DIR "/" + sound;
  return std::filesystem::exists(path + ".ogg") || std::filesystem::exists(path + ".wav");
}

TEST(Sounds, EveryClipAndPieceOfMusicIsBaked) {
  for (const char* clip : Assets::SOUNDS) EXPECT_TRUE(IsBaked(clip)) << clip;
  for (const char* music :
       {"sounds/mus_home", "sounds/snd_island", "sounds/snd_fireworks", "sounds/snd_path_cold",
        "sounds/snd_path_jungle", "sounds/snd_back_swamp", "sounds/snd_back_cicadas", "sounds/water.stream"}) {
    EXPECT_TRUE(IsBaked(music)) << music;
  }
}

}  // namespace
}  // namespace fern
