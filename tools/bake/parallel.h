#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace fern::bake {

// Calls job(0) to job(count - 1) on every core. All of them run; then the first failure is thrown.
inline void InParallel(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) {
        try {
          job(i);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      }
    });
  }
  workers.clear();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace fern::bake
