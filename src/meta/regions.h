#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/pack_ids.h"
#include "core/world_ids.h"

namespace fern {

struct Region {
  RegionId id = RegionId::none;
  std::string name;  // A text key.
  std::vector<MissionId> missionsIds;
  std::vector<std::pair<SetId, int>> effects;  // Percentages, in the order in which they are shown.
  std::string image;
  Color color = {0, 0, 0, 0};
};

namespace RegionFactory {

Region GetRegion(RegionId id);
Color GetRegionColor(RegionId id);
// Empty when the region has none.
std::string GetDefaultBackground(RegionId rId);
// Throws std::invalid_argument for a job whose name begins with no region's.
RegionId GetRegionId(JobId jobId);
// The first active region that lists the mission, or none.
RegionId GetMissionRegion(MissionId missionId);

}  // namespace RegionFactory
}  // namespace fern
