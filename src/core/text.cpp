/*
 * Changes the case of UTF-8 text, picks plural forms, and cuts and locates pieces of text. The
 * case functions run on MapOne, which eats its input from the front, so MapAll repeats it until
 * nothing is left while FirstToUpper calls it once and appends the rest. Trim, Split and ByCount
 * return views into the caller's text, which must outlive them.
 */
#include "core/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace fern {
namespace {

using CaseMap = utf8proc_int32_t (*)(utf8proc_int32_t);

// Moves one character from the front of `text` to the end of `out`, changing its case on the way.
void MapOne(std::string_view& text, std::string& out, CaseMap map) {
  utf8proc_int32_t character = 0;
  const utf8proc_ssize_t read = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                 static_cast<utf8proc_ssize_t>(text.size()), &character);
  // A byte that starts no valid character is copied alone, so the loop in MapAll still moves on
  // and the next byte gets its own try.
  if (read <= 0) {
    out += text.front();
    text.remove_prefix(1);
    return;
  }
  std::array<utf8proc_uint8_t, 4> bytes{};
  // The other case may take more or fewer bytes than were read; four is the most UTF-8 needs.
  out.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(map(character), bytes.data()));
  text.remove_prefix(read);
}

std::string MapAll(std::string_view text, CaseMap map) {
  std::string out;
  while (!text.empty()) MapOne(text, out, map);
  return out;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ToUpper(std::string_view text) { return MapAll(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return MapAll(text, utf8proc_tolower); }

std::string FirstToUpper(std::string_view text) {
  std::string out;
  if (!text.empty()) MapOne(text, out, utf8proc_toupper);
  return out.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::size_t PluralForm(long long count, std::size_t forms) {
  // Negating as unsigned keeps the lowest long long from overflowing.
  const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : count;
  if (forms == 2) return n == 1 ? 0 : 1;
  if (forms != 3) return 0;
  // 21 and 101 give form 0, but 11 and 111 fall through to form 2.
  if (n % 10 == 1 && n % 100 != 11) return 0;
  // 22 gives form 1, while 12 to 14 and 112 to 114 are left for form 2.
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
  return 2;
}

std::string_view ByCount(std::string_view forms, long long count) {
  const std::vector<std::string_view> all = Split(forms, '|');
  return all[PluralForm(count, all.size())];
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::string_view line = before.substr(before.rfind('\n') + 1);  // From 0 on the first line.
  // Bytes of the pattern 10xxxxxx continue a character and are not counted.
  const auto startsACharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
  return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'),
                     1 + std::ranges::count_if(line, startsACharacter));
}

// Neighbouring separators give empty pieces: "a||b" gives three. Empty text gives one empty piece,
// so ByCount has an element to pick.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace fern
