#include "engine/label.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "core/text.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/problems.h"
#include "engine/stage.h"
#include "engine/text_image.h"

namespace fern {
namespace {

constexpr float DEFAULT_SHRINK = 0.6f;
constexpr float MAX_PIXELS_PER_UNIT = 4;
// While a label grows or shrinks its old image is stretched, up to this factor.
constexpr float MAX_STRETCH = 1.4f;
// Units by which the letters may stand out of their button's box: its picture's shadow and rim.
constexpr float BUTTON_OVERFLOW = 2;
// A size that has held this long is drawn sharp again. What grows and shrinks in steps, as a pulse does, is not
// drawn afresh, and painted again, between them.
constexpr int FRAMES_TO_SHARPEN = 15;

bool Near(float a, float b, float factor = 1.001f) { return a <= b * factor && b <= a * factor; }

}  // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string_view text) {
  key_.clear();
  Write(text);
}

void Label::SetKey(std::string_view key, LetterCase letterCase) {
  Write("");
  key_ = key;
  letterCase_ = letterCase;
  language_.reset();
}

void Label::Write(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutAs_.reset();
}

const std::string& Label::text() {
  if (key_.empty()) return text_;
  const TextSource& texts = Stage::Current().setup().texts;
  if (const int language = texts.language(); language != language_) {
    language_ = language;
    const std::string found = texts.lookUp(key_);
    switch (letterCase_) {
      case LetterCase::AsWritten: Write(found); break;
      case LetterCase::FirstUpper: Write(FirstToUpper(found)); break;
      case LetterCase::Upper: Write(ToUpper(found)); break;
    }
  }
  return text_;
}

Vec2 Label::TextSize() {
  LayOut();
  return layout_.size;
}

float Label::WrittenSize() {
  LayOut();
  return layout_.fontSize;
}

TextFormat Label::FormatFor(float largest) const {
  const float smallest = minFontSize > 0 ? minFontSize : fontSize * DEFAULT_SHRINK;
  return {size, align, largest, std::min(smallest, largest), lineSpacing, wraps};
}

float Label::FittingSize(std::string_view text) {
  return LayOutText(text, FormatFor(fontSize), Stage::Current().FontFor(text)).fontSize;
}

void ShareOneFontSize(std::span<Label* const> labels) {
  float shared = std::numeric_limits<float>::infinity();
  for (Label* label : labels) shared = std::min(shared, label->FittingSize(label->text()));
  for (Label* label : labels) label->KeepToSize(shared);
}

void Label::LayOut() {
  const std::string& shown = text();
  const TextFormat format = FormatFor(keptSize_ > 0 ? std::min(fontSize, keptSize_) : fontSize);
  Font& font = Stage::Current().FontFor(shown);
  if (format == laidOutAs_ && &font == font_) return;
  laidOutAs_ = format;
  font_ = &font;
  layout_ = LayOutText(shown, format, font);
  image_.reset();
  fitChecked_ = false;
}

Rect Label::TextBlock() const {
  const Rect box = Box();
  const Vec2 lowerLeft = box.min + (box.Size() - layout_.size) * align;
  return {lowerLeft, lowerLeft + layout_.size};
}

void Label::Settle() {
  if (!drawn) return;
  LayOut();
  if (std::exchange(fitChecked_, true)) return;
  if (!layout_.fits) Problems::Report("text does not fit", fmt::format("{} \"{}\"", Path(), text_));
  if (!layout_.badBreak.empty()) {
    Problems::Report("a line parts words that keep together",
                     fmt::format("{} \"{}\" at \"{}\"", Path(), text_, layout_.badBreak));
  }
  if (!layout_.letters.empty() && !WithinButton()) {
    Problems::Report("text is wider than its button or panel", fmt::format("{} \"{}\"", Path(), text_));
  }
}

// A label's box may be wider than the button or panel that it stands on, but the letters must stay on it.
bool Label::WithinButton() const {
  const auto* button = dynamic_cast<const Sprite*>(parent());
  if (!button || (!dynamic_cast<const Button*>(button) && !button->slices.Any())) return true;
  const Rect block = TextBlock();
  const Affine toButton = button->WorldMap().Inverse() * WorldMap();
  const float left = std::min(toButton(block.min).x, toButton(block.max).x);
  const float right = std::max(toButton(block.min).x, toButton(block.max).x);
  const Rect allowed = button->Box().Grown(BUTTON_OVERFLOW);
  return left >= allowed.min.x && right <= allowed.max.x;
}

TextInk Label::Ink() const { return {{color.r, color.g, color.b, 255}, outlineColor, outline, shadow}; }

// Whether to keep the image hangs on the label's own scale alone, so that a window that changes its size writes its
// texts just as one that had that size all along: a kept image is written again for the new size, at its old scale.
void Label::UpdateImage(float zoom, float pixelsPerUnit, bool moving) {
  const TextInk ink = Ink();
  zoom = std::min(zoom, MAX_PIXELS_PER_UNIT / pixelsPerUnit);
  heldFrames_ = Near(zoom, lastZoom_) ? std::min(heldFrames_ + 1, FRAMES_TO_SHARPEN) : 0;
  lastZoom_ = zoom;
  const bool resizing = moving && heldFrames_ < FRAMES_TO_SHARPEN;
  float written = zoom;
  if (image_ && image_->ink == ink && (Near(imageZoom_, zoom) || (resizing && Near(imageZoom_, zoom, MAX_STRETCH)))) {
    if (image_->pixelsPerUnit == imageZoom_ * pixelsPerUnit) return;
    written = imageZoom_;
  }
  image_ = std::make_unique<TextImage>(layout_, ink, written * pixelsPerUnit, *font_);
  imageZoom_ = written;
}

void Label::Draw(DrawList& list, const Placement& placement) {
  LayOut();
  const Rect block = TextBlock();
  const float zoom = std::max(placement.world.xAxis.Length(), placement.world.yAxis.Length());
  if (layout_.letters.empty() || zoom == 0 || !list.CanSee(placement, block.Grown(fontSize))) return;
  UpdateImage(zoom, list.PixelsPerUnit(), list.moving());

  // On whole pixels the image is copied as it is, not blurred between neighbours.
  const Rect imageBox = image_->BoxAt({block.min.x, block.max.y});
  const Vec2 corner = placement.world({imageBox.min.x, imageBox.max.y});
  Placement snapped = placement;
  snapped.world.origin += list.Snapped(corner) - corner;
  list.Add(snapped, imageBox, {255, 255, 255, color.a}, image_.get());
}

// A label still being sharpened is drawn every frame until it is; a new layout drops the image.
bool Label::LooksAsDrawn() {
  if (!image_ || heldFrames_ < FRAMES_TO_SHARPEN) return false;
  LayOut();
  return image_ && image_->id == drawnImage_ && Ink() == drawnInk_ && color.a == drawnAlpha_ && pivot == drawnPivot_;
}

void Label::NoteDrawn() {
  drawnImage_ = image_ ? image_->id : 0;
  drawnInk_ = Ink();
  drawnAlpha_ = color.a;
  drawnPivot_ = pivot;
}

}  // namespace fern
