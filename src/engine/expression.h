#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace fern {

struct NamedNumber {
  std::string_view name;
  float value;
};

// Works out numbers separated by commas, each of them arithmetic: + - * /, brackets, the given names, min(a, b),
// max(a, b) and if(condition, a, b). Throws std::invalid_argument for anything else.
std::vector<float> EvaluateList(std::string_view text, std::span<const NamedNumber> names);

}  // namespace fern
