#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::bake {

// The pieces between separators, trimmed. Separators inside parentheses do not count.
std::vector<std::string> Split(std::string_view text, char separator);

// Takes a number, and the spaces and commas before it, off the front of the text.
std::optional<double> TakeNumber(std::string_view& text);
std::optional<double> AsNumber(std::string_view text);
// These throw on anything but numbers, and on too few of them.
double ToNumber(std::string_view text);
std::vector<double> ToNumbers(std::string_view text, size_t atLeast = 0);

std::string ToText(double number);

}  // namespace fern::bake
