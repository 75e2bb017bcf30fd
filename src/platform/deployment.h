#pragma once

#include <string>

namespace fern {

// What whoever publishes the game fills in. A link whose setting is empty has no button; asked for all the
// same, it is logged and not opened.
struct Deployment {
  std::string site;   // "https://example.org"
  std::string store;  // Likewise.
  std::string supportAddress;
  std::string packageId = "fernhollows";

  std::string leaderboardMatches = "matches";
  std::string leaderboardMatches4 = "matches_4";
  std::string leaderboardMatches5 = "matches_5";
  std::string leaderboardMatches6 = "matches_6";
  std::string leaderboardMatches7 = "matches_7";
  std::string leaderboardButterflies = "butterflies";

  std::string adUnitPack = "pack_video";
  std::string adUnitEnergy = "energy_video";
};

}  // namespace fern
