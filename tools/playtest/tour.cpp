#include "playtest/tour.h"

#include <set>

#include "engine/problems.h"

namespace fern {
namespace {

// Long enough for a window to have sprung up.
constexpr double SETTLING_SECONDS = 0.3;

}  // namespace

Tour Tour::Whole() {
  Tour tour;
  for (const auto add :
       {AddShellStops, AddBattleStops, AddWindowStops, AddCollectionStops, AddCardStops, AddWorldStops, AddRegionStops})
    add(tour);
  return tour;
}

std::vector<std::string> Tour::Run(PlaytestOptions options, const std::string& folder,
                                   const std::vector<std::string>& only) const {
  std::vector<std::string> faults;
  std::set<ScreenId> seen;
  int visited = 0;
  for (const Stop& stop : stops_) {
    const auto wanted = [&](const std::string& start) { return stop.name.starts_with(start); };
    if (!only.empty() && std::ranges::none_of(only, wanted)) continue;
    ++visited;
    try {
      options.veteran = stop.veteran;
      Driver driver(options.ForFreshRun(stop.name));
      if (stop.veteran) driver.PassTitle();
      stop.way(driver);
      driver.Wait(SETTLING_SECONDS);
      driver.SaveShot(folder + "/" + stop.name + ".png");
      seen.insert({mcm->ActiveId(), mcm->ModalId()});
    } catch (const std::exception& error) {
      faults.push_back(stop.name + ": " + error.what());
    }
    for (const std::string& problem : Problems::Take()) faults.push_back(stop.name + ": " + problem);
  }

  if (visited == 0) faults.emplace_back("no stop has such a name");
  if (!only.empty()) return faults;
  for (const ScreenEntry& screen : AllScreens()) {
    if (!LayoutOf(screen).empty() && !seen.contains(screen.id)) faults.push_back("no stop shows " + NameOf(screen.id));
  }
  return faults;
}

}  // namespace fern
