#pragma once

#include <span>
#include <string>

#include "core/color.h"
#include "engine/node.h"
#include "engine/text_image.h"
#include "engine/text_layout.h"

namespace fern {

class Font;

enum class LetterCase { AsWritten, FirstUpper, Upper };

// Text in a box. It wraps at the box's width and shrinks until it fits; one that still does not, one wider than the
// button or sliced panel that it stands on, or one whose line breaks written in it part a number from its word, is
// reported as a problem. A side of 0 sets no limit.
class Label : public Node {
 public:
  Label();
  ~Label() override;

  Color color{255, 255, 255, 255};
  Color outlineColor{0, 0, 0, 255};
  float outline = 0;
  float shadow = 0;
  float fontSize = 48;
  float minFontSize = 0;  // 0: three fifths of fontSize
  float lineSpacing = 1.25f;
  Vec2 align{0.5f, 0.5f};  // like a pivot: (0, 1) is top left
  bool wraps = true;

  // May hold line breaks and <color=#RRGGBBAA>...</color>.
  void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  // Shows the text of a key, and follows the language from then on.
  void SetKey(std::string_view key, LetterCase letterCase = LetterCase::AsWritten);
  const std::string& text();
  // What the text really takes up.
  Vec2 TextSize();
  // The font size at which the text is written, once it has shrunk to fit.
  float WrittenSize();
  // The size at which `text` would fit this label's box, written no larger than `fontSize`.
  float FittingSize(std::string_view text);
  // Writes the text no larger than `size` (0: `fontSize`), the size that its neighbours keep to.
  void KeepToSize(float size) { keptSize_ = size; }

 protected:
  void Settle() override;
  void Draw(DrawList& list, const Placement& placement) override;
  bool LooksAsDrawn() override;
  void NoteDrawn() override;

 private:
  void Write(std::string_view text);
  TextFormat FormatFor(float largest) const;
  void LayOut();
  // Where the letters stand, in local coordinates.
  Rect TextBlock() const;
  bool WithinButton() const;
  // `zoom` is the label's own scale in the world, `pixelsPerUnit` the display's.
  void UpdateImage(float zoom, float pixelsPerUnit, bool moving);
  TextInk Ink() const;

  std::string text_;
  std::string key_;
  LetterCase letterCase_ = LetterCase::AsWritten;
  std::optional<int> language_;
  std::optional<TextFormat> laidOutAs_;
  Font* font_ = nullptr;
  TextLayout layout_;
  float keptSize_ = 0;
  bool fitChecked_ = false;
  std::unique_ptr<TextImage> image_;
  float imageZoom_ = 0;  // The scale that the image was written for.
  float lastZoom_ = 0;
  int heldFrames_ = 0;  // Frames drawn at the last scale.
  // What the last Draw read besides the layout.
  std::uint64_t drawnImage_ = 0;
  TextInk drawnInk_;
  std::uint8_t drawnAlpha_ = 0;
  Vec2 drawnPivot_;
};

// The names of one menu or one row of tabs, or the lines of one talk, stand at one size: that of the one that has to
// shrink most.
void ShareOneFontSize(std::span<Label* const> labels);

}  // namespace fern
