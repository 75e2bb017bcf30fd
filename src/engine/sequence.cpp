/*
 * Turns seconds into ticks and hands control between nested sequences. The run's `innermost` names
 * the frame to go on with: awaiting a sequence puts its frame there, and its end puts the caller
 * back.
 */
#include "engine/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/scheduler.h"
#include "engine/stage.h"

namespace fern {

int TicksIn(double seconds) {
  // 0.05f is a hair over three ticks, and must not take four.
  constexpr double ROUNDING_SLACK = 1e-3;
  constexpr double LONGEST = 1e9;
  // 0.51 seconds give ceil(30.599), so 31 ticks.
  const double ticks = std::ceil(seconds * TICKS_PER_SECOND - ROUNDING_SLACK);
  // Capped before the cast, as int cannot hold every double.
  return ticks > 1 ? static_cast<int>(std::min(ticks, LONGEST)) : 1;
}

std::coroutine_handle<> Sequence::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  // One that nobody awaited has no caller; control returns to whoever resumed it.
  if (!promise.caller) return std::noop_coroutine();
  return promise.run->innermost = promise.caller;
}

Sequence::Frame Sequence::await_suspend(Frame caller) {
  frame_.promise().caller = caller;
  frame_.promise().run = caller.promise().run;
  return frame_.promise().run->innermost = frame_;
}

void Wait::await_suspend(Sequence::Frame frame) const {
  frame.promise().run->wakeTick = Stage::Current().tick() + ticks_;
}

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

void SequenceHandle::Stop() {
  if (const auto run = run_.lock()) run->stopped = true;
}

void SequenceHandle::SetPaused(bool paused) {
  if (const auto run = run_.lock()) run->paused = paused;
}

}  // namespace fern
