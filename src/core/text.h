#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enum.h"

namespace fern {

// Case changes of UTF-8 text. Bytes that are not UTF-8 pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string FirstToUpper(std::string_view text);

// For identifiers: only ASCII letters are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Which of a language's forms of a word stands beside `count`. With two forms (English, Spanish) they are one and
// other; with three (Russian) one (1, 21, 31...), few (2 to 4, 22 to 24...) and many (0, 5 to 20, 25 to 30...).
// One form serves every count.
std::size_t PluralForm(long long count, std::size_t forms);
// From a text that lists the forms of a word by '|' ("day|days", "день|дня|дней"), the form that stands beside
// `count`.
std::string_view ByCount(std::string_view forms, long long count);

std::string_view Trim(std::string_view text);
// Where a byte of a text lies, as an editor shows it: "line 12, column 7", counting characters, not bytes.
std::string LineAndColumn(std::string_view text, std::size_t offset);
std::vector<std::string_view> Split(std::string_view text, char separator);

// A member's name as text keys spell it.
template <NamedEnum E>
std::string UpperName(E member) {
  return ToUpper(NameOf(member));
}

// A member's name as most pictures spell it.
template <NamedEnum E>
std::string LowerName(E member) {
  return ToLower(NameOf(member));
}

}  // namespace fern
