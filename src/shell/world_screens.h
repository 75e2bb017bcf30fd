#pragma once

#include <vector>

#include "core/pack_ids.h"
#include "core/world_ids.h"
#include "meta/shop_entry_id.h"

// The world's screens and windows, as far as the home screen and the talks lead into them.
namespace fern {

class PathScreen {
 public:
  virtual ~PathScreen() = default;
  virtual void Init(RegionId regionId) = 0;
};

class PackOpener {
 public:
  virtual ~PackOpener() = default;
  virtual void SetPacks(std::vector<PackId> packs) = 0;
};

class OfferWindow {
 public:
  virtual ~OfferWindow() = default;
  virtual void Init(ShopEntryId offer) = 0;
};

class GiftWindow {
 public:
  virtual ~GiftWindow() = default;
  virtual void Init() = 0;
};

}  // namespace fern
