#include "core/random.h"

#include <stdexcept>

namespace fern {

int Random::Next(int n) {
  if (n < 2) return 0;
  // With 64 bits to draw from, the bias of the remainder is below one part in four thousand million.
  if (script_.empty()) return static_cast<int>(NextBits() % static_cast<uint64_t>(n));
  const int result = script_.front();
  script_.pop_front();
  if (result < 0 || result >= n) throw std::out_of_range("a scripted result does not fit its draw");
  return result;
}

void Random::Script(std::initializer_list<int> results) { script_.insert(script_.end(), results); }

// A counter with an odd step, its bits stirred so that neighbouring seeds give unrelated games.
uint64_t Random::NextBits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace fern
