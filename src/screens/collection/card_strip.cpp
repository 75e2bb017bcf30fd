/*
 * Keeps the resting offset apart from the drag in progress until Release joins them.
 */
#include "screens/collection/card_strip.h"

#include <algorithm>
#include <cmath>

namespace fern {

void CardStrip::SetCount(int cards) {
  totalWidth = pitch * static_cast<float>(std::max(0, cards - 1));
  xFirst = std::max(xFirst, -totalWidth);
}

void CardStrip::Drag(float distance) {
  if (std::abs(distance) <= DRAG_THRESHOLD) return;
  // With a total width of 200, a rest at -150 and a drag of -80, the sum stops at -200, so incX is
  // -50.
  incX = std::clamp(xFirst + distance, -totalWidth, 0.f) - xFirst;
}

void CardStrip::Release() {
  xFirst += incX;
  incX = 0;
}

void CardStrip::SnapToCard() { xFirst = -pitch * static_cast<float>(Nearest()); }

void CardStrip::Place(const std::vector<Ref<CreatureSlot_Renderer>>& cards) const {
  float x = xFirst + incX;
  for (const auto& card : cards) {
    card->node->position.x = x;
    x += pitch;
  }
}

}  // namespace fern
