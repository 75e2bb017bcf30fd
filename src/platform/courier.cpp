#include "platform/courier.h"

#include <vector>

namespace fern {

void Courier::Send(const Conduct& conduct, std::function<void()> answer) {
  if (!conduct.silent) pending_.emplace(now_ + conduct.delay, std::move(answer));
}

void Courier::Advance(double seconds) {
  now_ += seconds;
  // Taken out first: what an answer asks for in its turn waits for the next call.
  std::vector<std::function<void()>> due;
  while (!pending_.empty() && pending_.begin()->first <= now_) {
    due.push_back(std::move(pending_.extract(pending_.begin()).mapped()));
  }
  for (const auto& answer : due) answer();
}

}  // namespace fern
