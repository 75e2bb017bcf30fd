#pragma once

#include "shell/shell.h"

namespace fern {

// Tells the player that the progress could not be saved. Any tap sends it away, and play goes on.
class SaveFailedNotice : public Component {
 private:
  void OnTick() override;
};

// Shows the notice once each time saving begins to fail, over whatever is on the screen.
class SaveFailedWatcher : public Component {
 private:
  void OnCreate() override;
  void OnTick() override;

  bool due_ = false;
  Ref<SaveFailedNotice> notice_;
  Notification::Subscription subscription_;
};

}  // namespace fern
