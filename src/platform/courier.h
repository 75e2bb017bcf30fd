#pragma once

#include <functional>
#include <map>

namespace fern {

// How a local service answers one kind of request. Tests change it.
struct Conduct {
  double delay = 0;  // Seconds.
  bool fails = false;
  bool silent = false;  // No answer ever comes.
};

// Brings the services' answers to the game between its ticks, never inside the call that asked.
class Courier {
 public:
  void Send(const Conduct& conduct, std::function<void()> answer);
  // Lets time pass, and delivers what has come due, oldest first.
  void Advance(double seconds);

 private:
  std::multimap<double, std::function<void()>> pending_;
  double now_ = 0;
};

}  // namespace fern
