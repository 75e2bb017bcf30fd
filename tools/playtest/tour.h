#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace fern {

// A picture of every screen and window. Each stop starts a game of its own and leads it to what is to be seen.
class Tour {
 public:
  using Way = std::function<void(Driver&)>;
  struct Stop {
    std::string name;
    Way way;
    bool veteran;
  };

  static Tour Whole();
  const std::vector<Stop>& stops() const { return stops_; }

  // From the home screen, its title gone, of a player well into the game.
  void Add(std::string name, Way way) { stops_.push_back({std::move(name), std::move(way), true}); }
  // From the launch of a fresh install.
  void AddFresh(std::string name, Way way) { stops_.push_back({std::move(name), std::move(way), false}); }

  // Writes NAME.png for each stop of `share` whose name begins with one of `only` (all, if there is none), and returns
  // what was wrong. A whole tour must pass every registered screen. A part of several writes the screens that it
  // passed in the folder, and the one that finds there the records of all the others checks them together.
  std::vector<std::string> Run(PlaytestOptions options, const std::string& folder, const std::vector<std::string>& only,
                               Share share = {}) const;

 private:
  std::vector<Stop> stops_;
};

void AddShellStops(Tour& tour);
void AddHomeStops(Tour& tour);
void AddSettingsStops(Tour& tour);
void AddBattleStops(Tour& tour);
void AddWindowStops(Tour& tour);
void AddCollectionStops(Tour& tour);
void AddCardStops(Tour& tour);
void AddWorldStops(Tour& tour);
void AddChallengeStops(Tour& tour);
void AddRegionStops(Tour& tour);

}  // namespace fern
