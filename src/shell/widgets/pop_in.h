#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace fern {

// Makes a window spring up each time it is shown.
class PopIn : public Component {
  static constexpr float START_SCALE = 0.88f;
  static constexpr float SECONDS = 0.18f;

  void OnShow() override {
    node->SetScale(restScale_ * START_SCALE);
    Start(ScaleTo(node, restScale_, SECONDS, Ease::Overshoot));
  }

  const float restScale_ = node->scale.x;
};

}  // namespace fern
