/*
 * Collects the sound paths written in the game's code and expects each to be baked, as either .ogg
 * or .wav.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "source_literals.h"

namespace fern {
namespace {

bool IsBaked(const std::string& sound) {
  const std::string path = FERN_BAKED_DIR "/" + sound;
  return std::filesystem::exists(path + ".ogg") || std::filesystem::exists(path + ".wav");
}

TEST(Sounds, EveryClipAndPieceOfMusicIsBaked) {
  const auto sounds = LiteralsStartingWith("sounds/");
  // One known path proves that the search found something, since an empty set would pass the loop.
  ASSERT_TRUE(sounds.contains("sounds/mus_home"));
  for (const std::string& sound : sounds) EXPECT_TRUE(IsBaked(sound)) << sound;
}

}  // namespace
}  // namespace fern
