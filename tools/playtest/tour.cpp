#include "playtest/tour.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "core/text.h"
#include "engine/problems.h"

namespace fern {
namespace {

// Long enough for a window to have sprung up.
constexpr double SETTLING_SECONDS = 0.3;

std::string RecordOf(const Share& share) { return fmt::format("part-{}-of-{}.screens", share.part, share.parts); }

void ExpectEveryScreen(const std::set<std::string>& seen, std::vector<std::string>& faults) {
  for (const ScreenEntry& screen : AllScreens()) {
    if (LayoutOf(screen).empty() || seen.contains(NameOf(screen.id))) continue;
    faults.push_back("no stop shows " + NameOf(screen.id));
  }
}

}  // namespace

Tour Tour::Whole() {
  Tour tour;
  for (const auto add :
       {AddShellStops, AddBattleStops, AddWindowStops, AddCollectionStops, AddCardStops, AddWorldStops, AddRegionStops})
    add(tour);
  return tour;
}

std::vector<std::string> Tour::Run(PlaytestOptions options, const std::string& folder,
                                   const std::vector<std::string>& only, Share share) const {
  // A part that does not finish leaves no record, rather than that of an earlier run.
  DiskFileStore records(folder);
  if (share.parts > 1) records.Remove(RecordOf(share));

  std::vector<std::string> faults;
  std::set<std::string> seen;
  int visited = 0;
  for (std::size_t index = 0; index < stops_.size(); ++index) {
    const Stop& stop = stops_[index];
    const auto wanted = [&](const std::string& start) { return stop.name.starts_with(start); };
    if (!share.Takes(index) || (!only.empty() && std::ranges::none_of(only, wanted))) continue;
    ++visited;
    try {
      options.veteran = stop.veteran;
      Driver driver(options.ForFreshRun(stop.name));
      if (stop.veteran) driver.PassTitle();
      stop.way(driver);
      driver.Wait(SETTLING_SECONDS);
      driver.SaveShot(folder + "/" + stop.name + ".png");
      seen.insert({NameOf(mcm->ActiveId()), NameOf(mcm->ModalId())});
    } catch (const std::exception& error) {
      faults.push_back(stop.name + ": " + error.what());
    }
    for (const std::string& problem : Problems::Take()) faults.push_back(stop.name + ": " + problem);
  }

  if (visited == 0) faults.emplace_back("no stop has such a name");
  if (!only.empty()) return faults;
  if (share.parts == 1) {
    ExpectEveryScreen(seen, faults);
    return faults;
  }
  // The part that finds the records of all the others checks the whole. Of two that finish together, the one that
  // writes last sees the other's record.
  if (!records.Write(RecordOf(share), fmt::format("{}\n", fmt::join(seen, "\n")))) {
    faults.push_back("cannot write " + records.PathOf(RecordOf(share)));
    return faults;
  }
  for (int part = 1; part <= share.parts; ++part) {
    const std::optional<std::string> record = records.Read(RecordOf({part, share.parts}));
    if (!record) return faults;
    for (const std::string_view name : Split(*record, '\n')) {
      if (!name.empty()) seen.emplace(name);
    }
  }
  ExpectEveryScreen(seen, faults);
  return faults;
}

}  // namespace fern
