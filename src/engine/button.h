#pragma once

#include <functional>

#include "engine/sprite.h"

namespace fern {

// A sprite that can be tapped; without a picture, an invisible area. It sinks a little while pressed and is greyed
// while not interactable, children and all.
class Button : public Sprite {
 public:
  Button() { blocks = true; }

  bool interactable = true;
  bool sinks = true;
  // How far beyond its box a press still counts.
  float reach = 0;
  // Shown instead of greying.
  const Picture* disabledPicture = nullptr;

  std::function<void()> onClick;
  // These two come also while it is not interactable, and after a drag.
  std::function<void()> onPress;
  std::function<void()> onRelease;

  virtual void Click();
  Rect TouchBox() const override { return Box().Grown(reach); }

 protected:
  void Dress(Placement& placement) const override;
  const Picture* ShownPicture() const override { return !interactable && disabledPicture ? disabledPicture : picture; }

 private:
  friend class Input;

  bool down_ = false;
};

// A button that a click switches on and off. Its child named "check" is shown while it is on.
class Toggle : public Button {
 public:
  // Called for a click, not for SetOn.
  std::function<void(bool on)> onChange;

  void SetOn(bool on);
  void Click() override;

 private:
  bool on_ = false;
};

}  // namespace fern
