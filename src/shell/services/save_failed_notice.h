#pragma once

#include "shell/shell.h"

namespace fern {

// Tells the player that the progress could not be saved, or that a save file was damaged. Any tap sends it away, and
// play goes on.
class SaveFailedNotice : public Component {
 private:
  void OnTick() override;
};

// Shows the notice once each time saving begins to fail, and once for the files found damaged since the last one, over
// whatever is on the screen. One notice at a time.
class SaveFailedWatcher : public Component {
 private:
  void OnCreate() override;
  void OnTick() override;

  bool due_ = false;
  bool damagedDue_ = false;
  bool showingDamaged_ = false;
  Ref<SaveFailedNotice> notice_;
  Notification::Subscription subscription_;
  Notification::Subscription damagedSubscription_;
};

}  // namespace fern
