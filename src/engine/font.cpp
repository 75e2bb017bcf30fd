/*
 * Measures letters and draws their coverage with SDL_ttf, caching both. Advance and the cap height
 * come from a face that stays at one large size, while GlyphOf resizes a second face to the pixels
 * asked for, then renders and thickens the letter. Keeping the two apart is what makes the
 * measures independent of the drawing size.
 */
#include "engine/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/problems.h"
#include "engine/sdl_pointer.h"

namespace fern {
namespace {

constexpr int MEASURING_SIZE = 1000;
// Strokes gain one pixel for this many of the font size: even a bold face looks frail on a game's buttons.
constexpr int THICKENING = 44;
// In bytes of coverage. It is checked before a glyph is added, so the cache can run over by the
// last one.
constexpr std::size_t GLYPH_BUDGET = 4 << 20;
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

struct Metrics {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
};

Metrics MetricsOf(TTF_Font* face, char32_t letter) {
  Metrics m;
  TTF_GlyphMetrics32(face, letter, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
  return m;
}

// Smears the letter right and down by `by` pixels, keeping it centred where it was.
Glyph Thickened(const Glyph& thin, int by) {
  // Half of the growth goes to the left and top: with by = 3 the corner moves by 1 and the size
  // grows by 3.
  Glyph thick{thin.left - by / 2, thin.top - by / 2, thin.width + by, thin.height + by};
  thick.cover.resize(static_cast<std::size_t>(thick.width) * thick.height);
  for (int y = 0; y < thin.height; ++y) {
    std::copy_n(thin.cover.begin() + std::ptrdiff_t{y} * thin.width, thin.width,
                thick.cover.begin() + std::ptrdiff_t{y} * thick.width);
  }
  for (int pass = 0; pass < by; ++pass) {
    for (const int step : {1, thick.width}) {
      // Runs backwards so that a pixel takes its neighbour's value from before this step;
      // forwards, one step would smear a letter across the whole buffer. The last column is still
      // blank before each pass, so nothing wraps into the next row.
      for (auto i = std::ssize(thick.cover) - 1; i >= step; --i)
        thick.cover[i] = std::max(thick.cover[i], thick.cover[i - step]);
    }
  }
  return thick;
}

Glyph Render(TTF_Font* face, char32_t letter) {
  const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return {};
  // The surface is a line of text, grown where the letter sticks out of it; its palette index is the coverage.
  const Metrics metrics = MetricsOf(face, letter);
  // The top is negative because y runs down from the baseline: with an ascent of 25 and a letter
  // reaching 30, it is -30. A letter that starts left of the pen, at -3, gets left = -3.
  Glyph glyph{std::min(0, metrics.minX), -std::max(TTF_FontAscent(face), metrics.maxY), surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    // Rows lie pitch bytes apart, which may be more than the width, so they are copied one by one
    // into a packed buffer.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    glyph.cover.insert(glyph.cover.end(), row, row + surface->w);
  }
  return glyph;
}

}  // namespace

// Holds the library open for as long as the faces. If the font's constructor throws, this member
// is already complete and its destructor still cleans up.
struct Font::Faces {
  Faces() { TTF_Init(); }
  ~Faces() {
    TTF_CloseFont(measuring);
    TTF_CloseFont(drawing);
    TTF_Quit();
  }

  TTF_Font* measuring = nullptr;
  TTF_Font* drawing = nullptr;
};

Font::Font(const std::string& file, float wordSpace) : faces_(std::make_unique<Faces>()), wordSpace_(wordSpace) {
  for (TTF_Font** face : {&faces_->measuring, &faces_->drawing}) {
    *face = TTF_OpenFont(file.c_str(), MEASURING_SIZE);
    if (!*face) throw std::runtime_error("cannot read the font " + file);
    TTF_SetFontHinting(*face, TTF_HINTING_NONE);
  }
  // A capital H reaching 700 at size 1000 gives 0.7 of the font size.
  capHeight_ = static_cast<float>(MetricsOf(faces_->measuring, U'H').maxY) / MEASURING_SIZE;
}

Font::~Font() = default;

float Font::Advance(char32_t letter) {
  if (const auto known = advances_.find(letter); known != advances_.end()) return known->second;
  if (wordSpace_ > 0 && (letter == U' ' || letter == NO_BREAK_SPACE)) return advances_[letter] = wordSpace_;
  if (!TTF_GlyphIsProvided32(faces_->measuring, letter)) {
    Problems::Missing("letter", fmt::format("U+{:04X}", static_cast<std::uint32_t>(letter)));
  }
  // The result is stored for a lacking letter too, so each font reports it once.
  return advances_[letter] = static_cast<float>(MetricsOf(faces_->measuring, letter).advance) / MEASURING_SIZE;
}

const Glyph& Font::GlyphOf(char32_t letter, int pixelSize) {
  if (const auto known = glyphs_.find({pixelSize, letter}); known != glyphs_.end()) return known->second;
  // Emptying the whole cache ends every reference handed out before, so a caller must finish with
  // one glyph before asking for the next.
  if (glyphBytes_ > GLYPH_BUDGET) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  if (drawingSize_ != pixelSize) TTF_SetFontSize(faces_->drawing, drawingSize_ = pixelSize);
  // Rounds to the nearest pixel: size 21 gains 0, size 22 gains 1 and size 66 gains 2.
  const Glyph& glyph = glyphs_[{pixelSize, letter}] =
      Thickened(Render(faces_->drawing, letter), (pixelSize + THICKENING / 2) / THICKENING);
  glyphBytes_ += glyph.cover.size();
  return glyph;
}

}  // namespace fern
