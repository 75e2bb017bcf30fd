#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words.h"

namespace fern::bake {

// An element's attributes, in order. Whoever understands one takes it out, and the rest are passed on.
struct Attributes : std::vector<std::pair<std::string, std::string>> {
  std::optional<std::string> Take(std::string_view name) {
    const auto found = std::ranges::find(*this, name, &value_type::first);
    if (found == end()) return std::nullopt;
    std::string value = std::move(found->second);
    erase(found);
    return value;
  }

  double TakeNumber(std::string_view name, double otherwise) {
    const auto text = Take(name);
    return text ? ToNumber(*text) : otherwise;
  }
};

}  // namespace fern::bake
