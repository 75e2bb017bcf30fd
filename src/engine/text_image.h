#pragma once

#include "engine/image.h"
#include "engine/text_layout.h"

namespace fern {

struct TextInk {
  Color color;
  Color outlineColor;
  float outline = 0;
  float shadow = 0;  // how far the outline reaches further down

  friend bool operator==(const TextInk&, const TextInk&) = default;
};

// A laid-out text drawn for one scale of the display.
class TextImage : public ImageSource {
 public:
  TextImage(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit, Font& font);

  const TextInk ink;
  const float pixelsPerUnit;

  // Where the image lies when the text block's top left corner is at `corner`.
  Rect BoxAt(Vec2 corner) const;
  Image Pixels(int level) const override;
  bool IsFleeting() const override { return true; }

 private:
  int margin_;
  Image letters_;  // twice as fine as the display
};

}  // namespace fern
