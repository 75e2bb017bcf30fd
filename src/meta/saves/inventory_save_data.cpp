/*
 * Converts the inventory to parallel lists for saving and back again. Each kind of thing has a
 * list of ids and one or two lists of figures, matched by index. When reading, Check goes over the
 * lists before the loops pair them up, and throws DamagedRecord on the first fault.
 */
#include <algorithm>

#include "catalogue/creatures/card_factory.h"
#include "core/lists.h"
#include "meta/inventory.h"
#include "meta/saves/damaged_record.h"
#include "meta/saves/save_data.h"

namespace fern {
namespace {

// Categories are not saved.
constexpr int NO_CATEGORY = -1;

void Check(const InventorySaveData& isd) {
  // In each group the first list is the one that the loops run over, so the others may be longer
  // but not shorter: two packs with three counts pass, and the third count is ignored.
  RefuseUnless(AllCover(isd.pi, isd.pn) && AllCover(isd.bi, isd.bn) && AllCover(isd.ii, isd.iu) &&
                   AllCover(isd.mi, isd.mn) && AllCover(isd.ts, isd.tr, isd.tn),
               "a list is cut short");
  // The weights in iu and mn are floats and are not tested here; the float reader in json_values.h
  // accepts only amounts from 0 to MAX_SAVED_COUNT.
  for (const std::vector<int>* counts : {&isd.pn, &isd.bn, &isd.tn}) {
    RefuseUnless(std::ranges::all_of(*counts, IsCount<int>), "a count out of range");
  }
  for (const int rarity : isd.tr) {
    RefuseUnless(rarity >= CardFactory::RARITY_COMMON && rarity <= CardFactory::RARITY_LEGENDARY, "an unknown rarity");
  }
  RefuseUnless(!Contains(isd.pi, PackId::none), "an unknown pack");
  for (const std::vector<ItemId>* ids : {&isd.bi, &isd.ii, &isd.mi}) {
    RefuseUnless(std::ranges::none_of(*ids, IsPlaceholder), "an unknown item");
  }
}

}  // namespace

InventorySaveData::InventorySaveData(const Inventory& inventory)
    : i(inventory.maxItemsTotalWeight),
      m(inventory.maxMaterialsTotalWeight),
      b(inventory.maxNumberBugs),
      ei(inventory.equipment) {
  for (const PackStack& pack : inventory.packs) {
    pi.push_back(pack.packId);
    pn.push_back(pack.number);
  }
  for (const InventoryItem& bug : inventory.bugs) {
    bi.push_back(bug.itemId);
    bn.push_back(bug.number);
  }
  for (const InventoryMaterial& item : inventory.items) {
    ii.push_back(item.itemId);
    iu.push_back(item.weight);
  }
  for (const InventoryMaterial& material : inventory.materials) {
    mi.push_back(material.itemId);
    mn.push_back(material.weight);
  }
  for (const InventoryToken& token : inventory.tokens) {
    ts.push_back(token.family);
    tr.push_back(token.rarity);
    tn.push_back(token.number);
  }
}

// The capacities and equipment are copied before Check runs, but a throw from it still abandons
// the whole object.
Inventory::Inventory(const InventorySaveData& isd)
    : equipment(isd.ei), maxItemsTotalWeight(isd.i), maxMaterialsTotalWeight(isd.m), maxNumberBugs(isd.b) {
  Check(isd);
  for (size_t k = 0; k < isd.pi.size(); ++k) packs.push_back({isd.pi[k], isd.pn[k]});
  // Bugs take the category second, while items and materials take it last, so these braces must
  // follow each struct's own field order.
  for (size_t k = 0; k < isd.bi.size(); ++k) bugs.push_back({isd.bi[k], NO_CATEGORY, isd.bn[k]});
  for (size_t k = 0; k < isd.ii.size(); ++k) items.push_back({isd.ii[k], isd.iu[k], NO_CATEGORY});
  for (size_t k = 0; k < isd.mi.size(); ++k) materials.push_back({isd.mi[k], isd.mn[k], NO_CATEGORY});
  for (size_t k = 0; k < isd.ts.size(); ++k) tokens.push_back({{isd.ts[k], isd.tr[k]}, isd.tn[k]});
}

}  // namespace fern
