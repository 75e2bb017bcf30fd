/*
 * Runs each sequence until it next suspends, first within Start and then from Tick, for as long as
 * IsOver is false. Finished runs keep their place in the list until Sweep, so the indices in Tick
 * stay valid.
 */
#include "engine/scheduler.h"

namespace fern {
namespace {

bool LostItsSubject(Sequence::Frame frame) {
  const auto& subject = frame.promise().subject;
  return subject && !*subject;
}

}  // namespace

SequenceRun::SequenceRun(Sequence started, Component& owner, WhenHidden whenHidden)
    : sequence(std::move(started)),
      innermost(sequence.frame_),
      owner(&owner),
      whenHidden(whenHidden),
      stopsAtStart(owner.stops_),
      hidingsAtStart(owner.hidings_) {
  innermost.promise().run = this;
}

bool SequenceRun::IsOver() const {
  if (stopped || !owner || sequence.frame_.done() || LostItsSubject(sequence.frame_)) return true;
  // A change in the owner's counts since the start ends the run; hidings matter only under
  // WhenHidden::Stop.
  return owner->stops_ != stopsAtStart || (whenHidden == WhenHidden::Stop && owner->hidings_ != hidingsAtStart);
}

void SequenceRun::Resume() {
  // An awaited sequence whose component is gone counts as finished: its caller goes on.
  for (Sequence::Frame frame = innermost; frame.promise().caller; frame = frame.promise().caller) {
    // The walk continues outwards, so the outermost lost subject decides which caller resumes.
    if (LostItsSubject(frame)) innermost = frame.promise().caller;
  }
  innermost.resume();
}

SequenceHandle Scheduler::Start(Sequence sequence, Component& owner, WhenHidden whenHidden) {
  if (!owner.IsShown() && whenHidden == WhenHidden::Stop) return {};
  const auto run = std::make_shared<SequenceRun>(std::move(sequence), owner, whenHidden);
  runs_.push_back(run);
  if (!run->IsOver() && !run->IsPaused()) run->Resume();
  return SequenceHandle(run);
}

void Scheduler::Tick(std::int64_t tick) {
  // By index: a step may start more of them.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // Refers to the run itself, which stays put when a step's Start makes the vector grow.
    SequenceRun& run = *runs_[i];
    if (run.IsOver()) continue;
    if (run.IsPaused()) {
      // Keeps the remaining wait: due at tick 50 and paused for 10 ticks, it resumes at 60.
      ++run.wakeTick;
    } else if (run.wakeTick <= tick) {
      run.Resume();
    }
  }
}

void Scheduler::Sweep() {
  std::erase_if(runs_, [](const auto& run) { return run->IsOver(); });
}

}  // namespace fern
