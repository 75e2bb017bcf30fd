/*
 * Describes the regions from a fixed table and links them to missions and jobs. A region's
 * missions come from the table, while a job's region is read from its name. GetMissionRegion also
 * depends on GameControl::activeRegions, so its answer can change as regions open.
 */
#include "meta/regions.h"

#include "core/lists.h"
#include "core/text.h"
#include "meta/game_control.h"

namespace fern::RegionFactory {
namespace {

// Built once, on first use. The names are left out because GetRegion makes them from the id.
const std::vector<Region>& Regions() {
  using enum SetId;
  // clang-format off
  static const std::vector<Region> regions = {
      {.id = RegionId::jungle, .missionsIds = {MissionId::jungle},
       .image = "backgrounds/jungle/jungle.1", .color = {12, 75, 12}},
      {.id = RegionId::swamp, .missionsIds = {MissionId::swamp},
       .image = "backgrounds/swamp/swamp.1", .color = {4, 49, 86}},
      {.id = RegionId::arid, .missionsIds = {MissionId::arid},
       .effects = {{desert, 25}, {arid, 25}, {cold, -25}, {pole, -40}},
       .image = "backgrounds/savanna/savanna.1", .color = {208, 170, 108}},
      {.id = RegionId::sea, .missionsIds = {MissionId::sea},
       .image = "backgrounds/beach/beach.1", .color = {90, 180, 180}},
      {.id = RegionId::forest, .missionsIds = {MissionId::forest},
       .image = "backgrounds/forest/forest.1", .color = {53, 147, 60}},
      {.id = RegionId::cold, .missionsIds = {MissionId::cold},
       .effects = {{cold, 25}, {arid, -25}, {pole, 10}},
       .image = "backgrounds/taiga/taiga.1", .color = {193, 205, 205}},
      {.id = RegionId::pole, .missionsIds = {MissionId::pole},
       .effects = {{cold, 10}, {desert, -40}, {arid, -25}, {pole, 25}},
       .image = "backgrounds/pole/pole.1", .color = {90, 180, 180}},
      {.id = RegionId::halloween, .missionsIds = {MissionId::halloween},
       .image = "backgrounds/jungle/jungle.1", .color = {12, 75, 12}},
  };
  // clang-format on
  return regions;
}

}  // namespace

// Returns a copy. An id without an entry, such as desert, still gets its id and text key,
// E_DESERT, but has no missions, effects or image.
Region GetRegion(RegionId id) {
  const Region* entry = FindIf(Regions(), [id](const Region& region) { return region.id == id; });
  Region region = entry ? *entry : Region{.id = id};
  region.name = "E_" + UpperName(id);
  return region;
}

Color GetRegionColor(RegionId id) { return GetRegion(id).color; }

// Kept apart from the table's images, and the two can differ: cold is a snowy picture here and a
// taiga one in the table. It also covers none and desert, which the table lacks.
std::string GetDefaultBackground(RegionId rId) {
  switch (rId) {
    case RegionId::none: return "backgrounds/valley/valley.1";
    case RegionId::jungle: return "backgrounds/jungle/jungle.1";
    case RegionId::swamp: return "backgrounds/swamp/swamp.1";
    case RegionId::arid: return "backgrounds/savanna/savanna.1";
    case RegionId::forest: return "backgrounds/forest/forest.1";
    case RegionId::cold: return "backgrounds/snowy/snowy.1";
    case RegionId::desert: return "backgrounds/desert/desert.1";
    case RegionId::pole: return "backgrounds/pole/pole.1";
    default: return "";
  }
}

RegionId GetRegionId(JobId jobId) {
  const std::string name = NameOf(jobId);
  // Cuts at the last underscore, so that a number of any length falls away and an underscore
  // inside a region's name would stay. A name ending in forest_120 leaves the part before _120.
  const size_t cut = name.rfind('_');
  return ParseEnum<RegionId>(cut == std::string::npos ? "" : name.substr(0, cut));
}

RegionId GetMissionRegion(MissionId missionId) {
  // The order of activeRegions decides if two regions list the same mission. A mission whose
  // region is not active gives none, even though the table lists it.
  for (const RegionId id : GameControl::activeRegions) {
    if (Contains(GetRegion(id).missionsIds, missionId)) return id;
  }
  return RegionId::none;
}

}  // namespace fern::RegionFactory
