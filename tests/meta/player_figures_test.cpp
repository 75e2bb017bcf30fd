/*
 * Writes one figure at a time into a veteran's player file, restarts, and checks whether the start
 * keeps the figure or sets the whole file aside. Each case begins from the same sound files, and a
 * refused one must still leave the live player with nothing below zero.
 */
#include <nlohmann/json.hpp>

#include "meta/game_control.h"
#include "meta/meta_game.h"

namespace fern {
namespace {

using Json = nlohmann::ordered_json;

// A player's figure as it stands in the file, and whether a start must set the file aside.
struct Figure {
  const char* member;
  Json value;
  bool refused;
};

class PlayerFigures : public MetaGame {
 protected:
  PlayerFigures() {
    BecomeVeteran();
    sound = files.files;
  }

  std::map<std::string, std::string> sound;
};

TEST_F(PlayerFigures, NoneBelowZeroIsTakenAndTheLargestAreKept) {
  const Figure figures[] = {
      {"g", -1, true},
      {"g", std::numeric_limits<int>::min(), true},
      {"e", -1, true},
      {"c", -1, true},
      {"g", 0, false},
      {"g", std::numeric_limits<int>::max(), false},
      {"e", 1'000'000'000, false},
      {"c", std::numeric_limits<int>::max(), false},
  };
  for (const Figure& figure : figures) {
    SCOPED_TRACE(std::string(figure.member) + " = " + figure.value.dump());
    // Also removes a `ktp.sav.damaged` left by the case before, which would otherwise be found for
    // a figure that is accepted.
    files.files = sound;
    Json record = ReadJson("ktp.sav");
    record[figure.member] = figure.value;
    WriteJson("ktp.sav", record);
    // Copied before the start, because a refused file must lie aside byte for byte as it was
    // written.
    const std::string bytes = files.files.at("ktp.sav");
    Restart();

    EXPECT_EQ(files.Read("ktp.sav.damaged"), figure.refused ? std::optional(bytes) : std::nullopt);
    EXPECT_EQ(GameControl::DamagedFilesFound(), figure.refused) << "the player is told";
    EXPECT_GE(player->GetGems(), 0);
    EXPECT_GE(player->energy, 0);
    EXPECT_GE(player->GetCoins(), 0);
    if (!figure.refused) {
      EXPECT_EQ(ReadJson("ktp.sav")[figure.member], figure.value) << "kept as it was";
    }
  }
}

}  // namespace
}  // namespace fern
