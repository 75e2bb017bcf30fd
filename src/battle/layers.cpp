/*
 * Takes one layer off a cell, scores it and settles what the cell is made of afterwards. While
 * layers remain, another material may show; once the last is gone, the cell is cleared and the
 * buried tokens are checked.
 */
#include <optional>

#include "battle/match3_sim.h"

namespace fern {
namespace {

using enum CellMaterialId;

// What shows when the upper of two layers goes, where that changes the cell.
std::optional<CellMaterialId> Beneath(CellMaterialId material, RegionId region) {
  if (material == dried_mud) return mud;
  if (material == leaves) return leaves;
  if (material == thorns && (region == RegionId::swamp || region == RegionId::forest)) return leaves;
  if (material == thorns && region == RegionId::arid) return dried_mud;
  return std::nullopt;
}

std::optional<ItemId> LootOf(CellMaterialId material, MissionId mission) {
  if (material == thorns) return ItemId::thorns;
  if (material == spiderweb) return ItemId::spiderweb;
  if (material == leaves) return mission == MissionId::swamp ? ItemId::leaves_swamp : ItemId::leaves_forest;
  return std::nullopt;
}

}  // namespace

void Match3Sim::FinishRemovingLayer(Coords c) {
  Cell& cell = plane->At(c);
  job->IncreaseScore(ActionType::RemoveLayer);
  --cell.layers;

  // Comes before the layer count is looked at, since snow_ice turns to ice however many layers are
  // left.
  if (cell.material == snow_ice) {
    CellFactory::SetMaterial(cell, ice, cell.layers);
  } else if (cell.layers == 1) {
    if (cell.material == thorns) backpack.Put(ItemId::thorns, 1);
    if (const auto beneath = Beneath(cell.material, job->regionId)) CellFactory::SetMaterial(cell, *beneath, 1);
  }
  if (cell.layers > 0) return;

  // Must be read before SetMaterial clears the cell. The material may be one that an earlier call
  // uncovered: forest thorns of two layers become leaves first, and the next call looks up the
  // loot of leaves.
  const auto loot = LootOf(cell.material, job->missionId);
  if (loot && UserMoves() && cell.block.vanishMode == VanishMode::normal) backpack.Put(*loot, 1);
  CellFactory::SetMaterial(cell, none, 0);
  CheckBuriedTokens();
}

}  // namespace fern
