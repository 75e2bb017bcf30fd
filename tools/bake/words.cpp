/*
 * Reads numbers and lists out of attribute text, and writes numbers back. TakeNumber does the
 * reading for the others: it moves the caller's view along, and what is left over tells them
 * whether the whole text was numbers.
 */
#include "words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fern::bake {
namespace {

void Skip(std::string_view& text, const char* characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string Trimmed(std::string_view text) {
  Skip(text, " \t\n");
  // For blank text, npos + 1 wraps to 0 and gives an empty string.
  return std::string(text.substr(0, text.find_last_not_of(" \t\n") + 1));
}

}  // namespace

// Empty pieces are kept, so empty text gives one. "a(b,c), d" split at commas gives "a(b,c)" and
// "d".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '(') - (text[i] == ')');
    if (text[i] != separator || depth != 0) continue;
    pieces.push_back(Trimmed(text.substr(start, i - start)));
    start = i + 1;
  }
  pieces.push_back(Trimmed(text.substr(start)));
  return pieces;
}

std::optional<double> TakeNumber(std::string_view& text) {
  // from_chars accepts neither leading spaces nor a plus. The skipping lasts even if no number
  // follows, so ToNumbers allows trailing spaces.
  Skip(text, " \t\n,+");
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "inf" and "nan", which are refused here.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

std::optional<double> AsNumber(std::string_view text) {
  const auto number = TakeNumber(text);
  return text.empty() ? number : std::nullopt;
}

double ToNumber(std::string_view text) {
  if (const auto number = AsNumber(text)) return *number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

std::vector<double> ToNumbers(std::string_view text, size_t atLeast) {
  std::vector<double> numbers;
  std::string_view rest = text;
  while (const auto number = TakeNumber(rest)) numbers.push_back(*number);
  if (!rest.empty() || numbers.size() < atLeast) {
    throw std::runtime_error(fmt::format("\"{}\" should be {} or more numbers", text, atLeast));
  }
  return numbers;
}

// Keeps at most four decimals: 1/3 becomes "0.3333" and 2.50 becomes "2.5".
std::string ToText(double number) {
  // Adding zero turns -0 into 0.
  return fmt::format("{:.12g}", std::round(number * 10000) / 10000 + 0.0);
}

}  // namespace fern::bake
