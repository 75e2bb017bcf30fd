#pragma once

#include <algorithm>
#include <vector>

namespace fern {

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Appends the value unless the list holds it, and tells whether it did.
template <typename Value>
bool AddOnce(std::vector<Value>& list, const Value& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

// The first element that passes the test, or null.
template <typename List, typename Test>
auto* FindIf(List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), test);
  return found == std::end(list) ? nullptr : &*found;
}

// For a loop from the last element to the first. It stands in for std::views::reverse, which clang-tidy 14 cannot read.
template <typename List>
struct Reversed {
  explicit Reversed(List& forwards) : list(forwards) {}
  auto begin() const { return std::rbegin(list); }
  auto end() const { return std::rend(list); }

  List& list;
};

template <typename List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace fern
