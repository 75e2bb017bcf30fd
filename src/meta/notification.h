#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fern {

// Tells any number of listeners that something has changed.
class Notification {
 public:
  using Listener = std::function<void()>;
  // The listener is called for as long as this is kept.
  using Subscription = std::shared_ptr<Listener>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
  }

  void Raise() const {
    // A copy, since a listener may subscribe another.
    for (const auto& listener : std::vector(listeners_)) {
      if (const Subscription alive = listener.lock()) (*alive)();
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace fern
