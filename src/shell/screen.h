#pragma once

#include "engine/component.h"

namespace fern {

// The component of a full screen, as far as the switcher and the shared windows know it.
class Screen : public Component {
 public:
  // Called by SetActive once the screen is shown, for the kind ResetScreen.
  virtual void Reset() {}
  // Called by GoBack on the shop and on the battle, which it returns to without a reset.
  virtual void OnReturn() {}
  // Called by a window that leads away from the screen.
  virtual void CleanUp() {}
};

}  // namespace fern
