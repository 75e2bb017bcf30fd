/*
 * Keeps one set of "kind: what" lines for the whole program; whether an insertion is new decides
 * if Missing logs it.
 */
#include "engine/problems.h"

#include <set>

#include "core/log.h"

namespace fern::Problems {
namespace {

std::set<std::string> reported;

// True the first time.
bool Keep(std::string_view kind, std::string_view what) {
  return reported.insert(std::string(kind).append(": ").append(what)).second;
}

}  // namespace

void Report(std::string_view kind, std::string_view what) { Keep(kind, what); }

void Missing(std::string_view what, std::string_view name) {
  const std::string kind = std::string("missing ").append(what);
  if (Keep(kind, name)) Log(kind + ": " + std::string(name));
}

std::vector<std::string> Take() {
  std::vector<std::string> all(reported.begin(), reported.end());
  // From here on a problem reported before counts as new, and Missing logs it again.
  reported.clear();
  return all;
}

}  // namespace fern::Problems
