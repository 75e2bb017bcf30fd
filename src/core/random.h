#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace fern {

// A seeded generator that gives the same draws on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  // A uniform draw from 0 to n - 1. With n below 2 it is 0, and nothing is drawn.
  int Next(int n);

  // One element of a list that is not empty.
  template <typename List>
  const auto& Pick(const List& list) {
    return list[Next(static_cast<int>(list.size()))];
  }

  // Fixes the results of the next draws. One that does not fit its draw throws std::out_of_range.
  void Script(std::initializer_list<int> results);
  int ScriptedLeft() const { return static_cast<int>(script_.size()); }

 private:
  uint64_t NextBits();

  uint64_t state_;
  std::deque<int> script_;
};

}  // namespace fern
