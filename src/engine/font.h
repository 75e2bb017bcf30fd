#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fern {

// How much of each pixel a letter covers. `left` and `top` lead from the pen on the baseline to its corner.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cover;
};

// Measures are shares of the font size and do not depend on the display, so a text breaks the same everywhere.
class Font {
 public:
  // Throws if the file cannot be read. A `wordSpace` above 0 replaces the face's own space, as a share of the font
  // size, for a face whose words run together.
  explicit Font(const std::string& file, float wordSpace = 0);
  ~Font();

  // Reports a letter that the font lacks as a problem.
  float Advance(char32_t letter);
  float CapHeight() const { return capHeight_; }
  // Good until the next call.
  const Glyph& GlyphOf(char32_t letter, int pixelSize);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::size_t glyphBytes_ = 0;
  int drawingSize_ = 0;
  float capHeight_ = 0;
  float wordSpace_ = 0;
};

}  // namespace fern
