/*
 * Dims and shrinks a pressed button through its placement, and runs the click handlers. A toggle
 * switches first, then calls onChange and last onClick.
 */
#include "engine/button.h"

namespace fern {
namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr float PRESSED_BRIGHTNESS = 0.88f;
constexpr float DISABLED_BRIGHTNESS = 0.6f;

}  // namespace

void Button::Click() {
  // A copy, since the handler may replace itself.
  if (const auto handler = onClick) handler();
}

void Button::Dress(Placement& placement) const {
  if (!interactable) {
    if (!disabledPicture) placement.brightness *= DISABLED_BRIGHTNESS;
  } else if (down_ && sinks) {
    placement.brightness *= PRESSED_BRIGHTNESS;
    // The shift by 5% of the centre keeps the centre in place: x = 100 goes to 5 + 0.95 * 100 =
    // 100.
    placement.world =
        placement.world * Affine::Of(Box().Centre() * (1 - PRESSED_SCALE), {PRESSED_SCALE, PRESSED_SCALE});
  }
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (Node* check = Find("check")) check->SetShown(on);
}

void Toggle::Click() {
  SetOn(!on_);
  if (const auto handler = onChange) handler(on_);
  Button::Click();
}

}  // namespace fern
