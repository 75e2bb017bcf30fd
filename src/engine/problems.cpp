#include "engine/problems.h"

#include <set>

namespace fern::Problems {
namespace {

std::set<std::string> reported;

}  // namespace

void Report(std::string_view kind, std::string_view what) {
  reported.insert(std::string(kind).append(": ").append(what));
}

std::vector<std::string> Take() {
  std::vector<std::string> all(reported.begin(), reported.end());
  reported.clear();
  return all;
}

}  // namespace fern::Problems
