#pragma once

#include "engine/component.h"
#include "engine/sprite.h"

namespace fern {

// The component of the <bar> widget.
class ProgressBar : public Component {
 public:
  Sprite* const fill = Bind("fill");

  // From 0 to 1. The least bit shows as a round dot, not as a squeezed one.
  void SetShare(float share) {
    fill->drawn = share > 0;
    fill->size.x = std::max(fill->size.y, fullWidth_ * std::min(share, 1.f));
  }

 private:
  const float fullWidth_ = fill->size.x;
};

}  // namespace fern
