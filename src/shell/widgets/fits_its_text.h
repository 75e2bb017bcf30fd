#pragma once

#include "engine/component.h"
#include "engine/label.h"

namespace fern {

// A band that keeps to the width of the line of text on it, in whatever language, so that the line reads on its own
// whatever lies under it.
class FitsItsText : public Component {
  static constexpr float MARGIN = 40;

  void OnShow() override {
    if (Label* text = node->Child(0)->TryGet<Label>()) node->size.x = text->TextSize().x + 2 * MARGIN;
  }
};

}  // namespace fern
