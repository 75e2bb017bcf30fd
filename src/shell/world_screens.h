#pragma once

#include <vector>

#include "core/pack_ids.h"
#include "core/world_ids.h"
#include "meta/shop_entry_id.h"
#include "shell/screen.h"
#include "shell/screen_id.h"

// The world's screens and windows, as far as the rest of the game leads into them.
namespace fern {

// mcm->SetActive<PathScreen>(ScreenId::Path)->Init(mission).
class PathScreen : public Screen {
 public:
  virtual void Init(MissionId missionId) = 0;
  // A region without a path of its own opens the forest's.
  void Init(RegionId regionId);
};

class PackOpener : public Screen {
 public:
  virtual void SetPacks(std::vector<PackId> pIds) = 0;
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

// Shows the pack screen in place of the active one. After the last pack the player is taken to `back`.
void OpenPacks(std::vector<PackId> packs, ScreenId back);

}  // namespace fern
