#include "engine/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include <utf8proc.h>

#include "engine/font.h"

namespace fern {
namespace {

constexpr float SHRINK_STEP = 0.96f;
constexpr float TOLERANCE = 0.5f;
// A paragraph of more lines reads as running text, broken where the lines fill up.
constexpr std::size_t MOST_BALANCED_LINES = 3;
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';
constexpr float SAME_WIDTH = 1e-4f;  // in shares of the font size, for sums taken in another order

// Running text that would leave its last word alone narrows its measure by steps, down to this share, to give it
// company in as many lines.
constexpr float NARROWING_STEP = 0.98f;
constexpr float NARROWEST = 0.8f;
constexpr std::u32string_view CLOSING_MARKS = U".,;:!?)»…";
constexpr std::u32string_view OPENING_MARKS = U"(«„\"";
constexpr std::u32string_view SIGNS = U"+-\u2212";
constexpr std::u32string_view DASHES = U"\u2014\u2013";
// An exclamation or a question in Spanish opens with its mark.
constexpr std::u32string_view INVERTED_MARKS = U"¡¿";
// Small words that lean on the word after them, as a typesetter keeps them, in lower case: the Russian prepositions,
// conjunctions and particles of one or two letters, and the articles.
constexpr std::u32string_view LEAN_ON_NEXT[] = {U"а",   U"в",    U"и",    U"к",  U"о",  U"с",  U"у",   U"я",   U"во",
                                                U"да",  U"до",   U"за",   U"из", U"ко", U"на", U"не",  U"ни",  U"но",
                                                U"об",  U"от",   U"по",   U"со", U"el", U"la", U"los", U"las", U"un",
                                                U"una", U"unos", U"unas", U"a",  U"an", U"the"};
// Russian particles that lean on the word before them.
constexpr std::u32string_view LEAN_ON_PREVIOUS[] = {U"бы", U"б", U"ли", U"ль", U"же", U"ж"};
// In a title of three words, a first word this short keeps to the second: "Una de / propina", not "Una / de
// propina".
constexpr std::size_t SHORT_FIRST_WORD = 3;

struct Character {
  char32_t code;
  float advance;
  std::optional<Color> color;
  bool breaks = false;  // a space at which a line may end
};

using Line = std::span<const Character>;

// Only the letters that the word lists need: Latin and Russian.
std::u32string LowerCase(std::u32string_view word) {
  std::u32string lower(word);
  for (char32_t& c : lower) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я')) c += 0x20;
    if (c == U'Ё') c = U'ё';
  }
  return lower;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto first = static_cast<std::uint8_t>(text.front());
  const auto ones = static_cast<std::size_t>(std::countl_one(first));
  const bool leads = ones >= 2 && ones <= 4 && ones <= text.size();
  char32_t code = leads ? first & (0x7F >> ones) : ones == 0 ? first : U'?';
  const std::size_t length = leads ? ones : 1;
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return code;
}

// Anything that is not a well-formed tag is left to be read as text.
bool TakeColorTag(std::string_view& text, std::vector<Color>& open) {
  constexpr std::string_view OPENING = "<color=";
  constexpr std::string_view CLOSING = "</color>";
  if (text.starts_with(CLOSING)) {
    if (!open.empty()) open.pop_back();
    text.remove_prefix(CLOSING.size());
    return true;
  }
  if (!text.starts_with(OPENING)) return false;
  const std::size_t end = text.find('>');
  const auto color = ParseHexColor(text.substr(OPENING.size(), end - OPENING.size()));
  if (end == text.npos || !color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

bool IsGap(char32_t code) { return code == U' ' || code == NO_BREAK_SPACE || code == U'\n'; }

// The word that ends just before `end`, and the one that starts at `start`, as codes.
std::u32string WordBefore(std::span<const Character> text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && !IsGap(text[start - 1].code)) --start;
  std::u32string word;
  for (std::size_t i = start; i < end; ++i) word += text[i].code;
  return word;
}

std::u32string WordFrom(std::span<const Character> text, std::size_t start) {
  std::u32string word;
  std::size_t end = start;
  for (; end < text.size() && !IsGap(text[end].code); ++end) word += text[end].code;
  return word;
}

bool EndsPhrase(std::u32string_view word) { return !word.empty() && CLOSING_MARKS.find(word.back()) != word.npos; }

// A paragraph of three words and no marks between them reads as a title, and a title does not leave a short first
// word alone on a line: "Una de / propina", "One for / later".
void KeepTitlesShortFirstWord(std::vector<Character>& text, std::size_t start, std::size_t end) {
  std::vector<std::size_t> gaps;
  for (std::size_t i = start; i < end; ++i) {
    if (IsGap(text[i].code)) gaps.push_back(i);
  }
  if (gaps.size() != 2 || gaps[0] == start || gaps[1] == gaps[0] + 1 || gaps[1] + 1 == end) return;
  std::u32string first = WordBefore(text, gaps[0]);
  const std::u32string second = WordBefore(text, gaps[1]);
  if (EndsPhrase(first) || EndsPhrase(second)) return;
  while (!first.empty() &&
         (OPENING_MARKS.find(first.front()) != first.npos || INVERTED_MARKS.find(first.front()) != first.npos)) {
    first.erase(0, 1);
  }
  // Where the second word leans on the third, the one break left is after the first.
  if (first.size() <= SHORT_FIRST_WORD && text[gaps[1]].breaks) text[gaps[0]].breaks = false;
}

// A space may end a line unless the words on either side of it would part.
void MarkBreaks(std::vector<Character>& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].code != U' ') continue;
    text[i].breaks = MayBreakBetween(WordBefore(text, i), WordFrom(text, i + 1));
  }
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = start;
    while (end < text.size() && text[end].code != U'\n') ++end;
    KeepTitlesShortFirstWord(text, start, end);
    start = end + 1;
  }
}

void AppendUtf8(std::string& out, std::u32string_view text) {
  for (const char32_t code : text) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data());
    out.append(bytes.begin(), bytes.begin() + length);
  }
}

std::vector<Character> Decode(std::string_view text, Font& font) {
  std::vector<Character> characters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeColorTag(text, colors)) continue;
    const char32_t code = TakeCodePoint(text);
    characters.push_back({code, code < U' ' ? 0 : font.Advance(code)});
    if (!colors.empty()) characters.back().color = colors.back();
  }
  MarkBreaks(characters);
  return characters;
}

// The first place where the lines part words that keep together, line breaks written in the text included.
std::string BadBreak(std::span<const Character> text, const std::vector<Line>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto end = static_cast<std::size_t>(lines[i - 1].data() + lines[i - 1].size() - text.data());
    const auto start = static_cast<std::size_t>(lines[i].data() - text.data());
    const std::u32string before = WordBefore(text, end), after = WordFrom(text, start);
    if (before.empty() || after.empty() || MayBreakBetween(before, after)) continue;
    std::string shown;
    AppendUtf8(shown, before);
    shown += " | ";
    AppendUtf8(shown, after);
    return shown;
  }
  return "";
}

float WidthOf(Line line) {
  float width = 0;
  for (const Character& character : line) width += character.advance;
  return width;
}

// A word is never split: one that is too long makes the text shrink.
std::vector<Line> BreakGreedily(Line paragraph, std::optional<float> limit) {
  std::vector<Line> lines;
  std::size_t start = 0;
  std::size_t lastSpace = 0;
  float width = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    width += paragraph[i].advance;
    if (paragraph[i].breaks) {
      lastSpace = i;
      continue;
    }
    if (!(limit && width > *limit && lastSpace > start)) continue;
    lines.push_back(paragraph.subspan(start, lastSpace - start));
    start = lastSpace + 1;
    width = WidthOf(paragraph.subspan(start, i + 1 - start));
  }
  lines.push_back(paragraph.subspan(start));
  return lines;
}

// Words joined by a space that does not break are still two.
bool IsOneWord(Line line) {
  return std::none_of(line.begin(), line.end(), [](const Character& c) { return IsGap(c.code); });
}

// How good a way of breaking a paragraph looks.
struct Evenness {
  bool loneLastWord = true;
  float widest = std::numeric_limits<float>::infinity();
  float squares = 0;  // the sum of the lines' widths squared, least when they are alike

  bool Beats(const Evenness& other) const {
    if (loneLastWord != other.loneLastWord) return !loneLastWord;
    if (std::abs(widest - other.widest) > SAME_WIDTH) return widest < other.widest;
    return squares < other.squares - SAME_WIDTH;
  }
};

// Of the ways to break a short paragraph into as many lines as `greedy` has, each within the limit, the one that
// leaves no word alone on its last line where it can, then the one with the narrowest widest line, then the most even:
// "Consigue 8 / animales nuevos" rather than "Consigue 8 animales / nuevos", "Sobre / del Bosque" rather than "Sobre
// del / Bosque".
std::vector<Line> Balance(Line paragraph, std::vector<Line> greedy, float limit) {
  std::vector<float> before{0};  // the width of the letters before each one
  std::vector<std::size_t> spaces;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    before.push_back(before.back() + paragraph[i].advance);
    if (paragraph[i].breaks) spaces.push_back(i);
  }
  const auto widthOf = [&](std::size_t from, std::size_t to) { return before[to] - before[from]; };
  // A word wider than the limit has a line of its own in any case.
  float bound = limit;
  for (const Line line : greedy) bound = std::max(bound, WidthOf(line));
  bound += SAME_WIDTH;

  std::vector<std::size_t> breaks, best;
  Evenness bestSoFar;
  // Tries each break after `from` for the next line, then the lines after it.
  const auto tryFrom = [&](auto& self, std::size_t from, std::size_t firstSpace, Evenness sofar) -> void {
    if (breaks.size() + 1 == greedy.size()) {
      const float last = widthOf(from, paragraph.size());
      if (last <= 0 || last > bound) return;
      sofar.loneLastWord = IsOneWord(paragraph.subspan(from));
      sofar.widest = std::max(sofar.widest, last);
      sofar.squares += last * last;
      if (sofar.Beats(bestSoFar)) std::tie(bestSoFar, best) = std::tie(sofar, breaks);
      return;
    }
    for (std::size_t s = firstSpace; s < spaces.size(); ++s) {
      const float width = widthOf(from, spaces[s]);
      if (width > bound) return;
      if (width <= 0) continue;
      breaks.push_back(spaces[s]);
      self(self, spaces[s] + 1, s + 1,
           Evenness{.widest = std::max(sofar.widest, width), .squares = sofar.squares + width * width});
      breaks.pop_back();
    }
  };
  tryFrom(tryFrom, 0, 0, Evenness{.widest = 0});
  if (best.empty()) return greedy;

  std::vector<Line> lines;
  std::size_t start = 0;
  for (const std::size_t end : best) {
    lines.push_back(paragraph.subspan(start, end - start));
    start = end + 1;
  }
  lines.push_back(paragraph.subspan(start));
  return lines;
}

// "Los golpes / quitan más." rather than "Los golpes quitan / más.": by a slightly narrower measure for the whole
// paragraph where that keeps its count of lines, or else by sharing the words of the last two lines.
std::vector<Line> GiveTheLastWordCompany(Line paragraph, std::vector<Line> lines, float limit) {
  for (float narrower = limit * NARROWING_STEP; narrower >= limit * NARROWEST; narrower *= NARROWING_STEP) {
    std::vector<Line> tried = BreakGreedily(paragraph, narrower);
    if (tried.size() > lines.size()) break;
    if (!IsOneWord(tried.back())) return tried;
  }
  // Sharing the last two lines may leave a word alone on the one before; then the last three share theirs.
  std::vector<Line> shared;
  std::size_t sharing = 2;
  for (std::size_t count = 2; count <= std::min<std::size_t>(3, lines.size()); ++count) {
    const Line& first = lines[lines.size() - count];
    const Line tail(first.data(), paragraph.data() + paragraph.size());
    std::vector<Line> tried = Balance(tail, {lines.end() - std::ptrdiff_t(count), lines.end()}, limit);
    if (shared.empty() || std::none_of(tried.begin(), tried.end(), IsOneWord))
      std::tie(shared, sharing) = std::tie(tried, count);
    if (std::none_of(shared.begin(), shared.end(), IsOneWord)) break;
  }
  lines.resize(lines.size() - sharing);
  lines.insert(lines.end(), shared.begin(), shared.end());
  return lines;
}

std::vector<Line> BreakLines(Line text, std::optional<float> limit) {
  std::vector<Line> lines;
  for (std::size_t start = 0;;) {
    const auto newline = std::find_if(text.begin() + std::ptrdiff_t(start), text.end(),
                                      [](const Character& c) { return c.code == U'\n'; });
    const auto end = static_cast<std::size_t>(newline - text.begin());
    const Line paragraph = text.subspan(start, end - start);
    std::vector<Line> broken = BreakGreedily(paragraph, limit);
    if (limit && broken.size() > 1 && broken.size() <= MOST_BALANCED_LINES)
      broken = Balance(paragraph, std::move(broken), *limit);
    else if (limit && broken.size() > 1 && IsOneWord(broken.back()))
      broken = GiveTheLastWordCompany(paragraph, std::move(broken), *limit);
    lines.insert(lines.end(), broken.begin(), broken.end());
    if (newline == text.end()) return lines;
    start = end + 1;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Font& font) {
  TextLayout layout{.fontSize = format.fontSize};
  if (text.empty() || format.fontSize <= 0) return layout;
  const std::vector<Character> characters = Decode(text, font);

  std::vector<Line> lines;
  for (;; layout.fontSize = std::max(format.minFontSize, layout.fontSize * SHRINK_STEP)) {
    const bool wraps = format.wraps && format.box.x > 0;
    lines = BreakLines(characters, wraps ? std::optional(format.box.x / layout.fontSize) : std::nullopt);
    layout.size = {0, (1 + format.lineSpacing * static_cast<float>(lines.size() - 1)) * layout.fontSize};
    for (const Line line : lines) layout.size.x = std::max(layout.size.x, WidthOf(line) * layout.fontSize);
    layout.fits = (format.box.x <= 0 || layout.size.x <= format.box.x + TOLERANCE) &&
                  (format.box.y <= 0 || layout.size.y <= format.box.y + TOLERANCE);
    if (layout.fits || layout.fontSize <= std::max(format.minFontSize, 1.f)) break;
  }

  layout.badBreak = BadBreak(characters, lines);

  // Capitals stand in the middle of their line.
  float baseline = (1 + font.CapHeight()) / 2 * layout.fontSize;
  for (const Line line : lines) {
    float x = (layout.size.x - WidthOf(line) * layout.fontSize) * format.align.x;
    for (const Character& character : line) {
      if (character.code > U' ') layout.letters.push_back({character.code, {x, baseline}, character.color});
      x += character.advance * layout.fontSize;
    }
    baseline += format.lineSpacing * layout.fontSize;
  }
  return layout;
}

bool MayBreakBetween(std::u32string_view before, std::u32string_view after) {
  const auto holdsDigit = [](std::u32string_view word) {
    return std::any_of(word.begin(), word.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
  };
  const auto isOneOf = [](std::u32string_view word, std::span<const std::u32string_view> words) {
    const std::u32string lower = LowerCase(word);
    return std::find(words.begin(), words.end(), lower) != words.end();
  };
  // A gain or a loss starts an item of its own: "+75 HP | +1 force".
  const bool signed_ = !after.empty() && SIGNS.find(after.front()) != after.npos;
  if ((holdsDigit(before) || (holdsDigit(after) && !signed_)) && !EndsPhrase(before)) return false;
  // A dash stays at the end of the line that it follows.
  if (after.size() == 1 && DASHES.find(after.front()) != after.npos) return false;
  while (!after.empty() && CLOSING_MARKS.find(after.back()) != after.npos) after.remove_suffix(1);
  if (isOneOf(after, LEAN_ON_PREVIOUS)) return false;

  while (!before.empty() && OPENING_MARKS.find(before.front()) != before.npos) before.remove_prefix(1);
  const bool opensExclamation = !before.empty() && INVERTED_MARKS.find(before.front()) != before.npos;
  if (opensExclamation && !EndsPhrase(before)) return false;
  return !isOneOf(before, LEAN_ON_NEXT);
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return {};
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
  const auto digit = [&](int shift) { return static_cast<std::uint8_t>((value >> shift & 0xF) * 0x11); };
  switch (text.size() - 1) {
    case 3: return Color{digit(8), digit(4), digit(0), 255};
    case 4: return Color{digit(12), digit(8), digit(4), digit(0)};
    case 6: return Color{byte(16), byte(8), byte(0), 255};
    case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
    default: return {};
  }
}

}  // namespace fern
