#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/ref.h"

namespace fern {

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr float TICK_SECONDS = 1.f / TICKS_PER_SECOND;

// The fewest ticks that last at least that long; never less than one.
int TicksIn(double seconds);

struct SequenceRun;

// A timed sequence: a coroutine that waits with `co_await Wait(0.5)`, `co_await NextTick()` or `co_await Another()`.
// Nothing happens until a component starts it or another sequence awaits it. Take arguments by value.
// One that is a member function of a component ends when that component is destroyed, whoever runs it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Arguments>
    explicit promise_type(Self& self, Arguments&...) {
      if constexpr (std::is_base_of_v<Tracked, std::remove_reference_t<Self>>) subject = &self;
    }

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::optional<Ref<const Tracked>> subject;
    SequenceRun* run = nullptr;
    Frame caller;
  };

  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend struct SequenceRun;

  explicit Sequence(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Wait {
 public:
  explicit Wait(double seconds) : ticks_(TicksIn(seconds)) {}

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Frame frame) const;
  void await_resume() const {}

 private:
  int ticks_;
};

inline Wait NextTick() { return Wait(0); }

// Controls a sequence that was started. Dropping the handle lets the sequence run on.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  // True until it ends or is stopped, also while it is paused.
  bool IsRunning() const;
  void Stop();
  // A paused sequence later goes on where it was.
  void SetPaused(bool paused);

 private:
  std::weak_ptr<SequenceRun> run_;
};

}  // namespace fern
