#pragma once

#include <vector>

#include "screens/collection/creature_slot_renderer.h"

namespace fern {

// A row of cards that a drag scrolls sideways, from its first card at x = 0 to its last one there.
class CardStrip {
 public:
  static constexpr float DRAG_THRESHOLD = 16;

  float pitch = 0;

  void SetCount(int cards);
  void Rewind() { xFirst = incX = 0; }
  // `distance` is how far the touch has come since it began.
  void Drag(float distance);
  void Release();
  void SnapToCard();
  // The card that rests nearest to x = 0. A drag counts once it is released.
  int Nearest() const { return static_cast<int>((pitch / 2 - xFirst) / pitch); }
  void Place(const std::vector<Ref<CreatureSlot_Renderer>>& cards) const;

 private:
  float totalWidth = 0;
  float xFirst = 0;
  float incX = 0;
};

}  // namespace fern
