#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace fern {

// Makes its node swell and shrink for as long as it is shown, to catch the eye.
class Throb : public Component {
  static constexpr float SWELL = 1.08f;
  static constexpr float SECONDS = 0.5f;

  void OnShow() override { Start(Beat()); }

  Sequence Beat() {
    while (true) {
      co_await ScaleTo(node, SWELL, SECONDS, Ease::InOut);
      co_await ScaleTo(node, 1, SECONDS, Ease::InOut);
    }
  }
};

}  // namespace fern
